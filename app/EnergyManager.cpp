/*
 * Keeps the energy values, stores them as JSON in the data folder and announces changes through
 * events. One manager per thread is the instance: it survives scene loads, and a later one
 * destroys its own object. Start loads the saved state or creates a first one; after that, losing
 * focus and quitting save, and gaining focus loads again. A file that cannot be used leaves the
 * values in memory as they are.
 */
#include "app/EnergyManager.h"

#include "engine/log/Log.h"
#include "engine/runtime/InvariantDate.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileText.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <sys/stat.h>
#include <utility>

namespace app {

namespace {

thread_local engine::Ref<EnergyManager> storedInstance;

// "1.2.x" -> {1, 2, 0}: a component that is not a number counts as 0.
std::vector<long> VersionComponents(std::string_view version) {
    std::vector<long> components;
    // Each turn cuts off the part before the next dot. An empty text still gives one component,
    // {0}, and "1." gives {1, 0}.
    while (true) {
        const std::size_t dot = version.find('.');
        const std::string_view part = version.substr(0, dot);
        long value = 0;
        // The whole part has to be digits: "3b" reads as 3 but stops before the end, so it counts
        // as 0.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        components.push_back(error == std::errc() && end == part.data() + part.size() ? value : 0);
        if (dot == std::string_view::npos) return components;
        version.remove_prefix(dot + 1);
    }
}

} // namespace

EnergyManager::EnergyManager(std::filesystem::path dataFolder, std::string appVersion)
    : dataFolder_(std::move(dataFolder)), appVersion_(std::move(appVersion)) {}

EnergyManager::~EnergyManager() = default;

EnergyManager* EnergyManager::Instance() {
    // Other components may ask before the manager has woken, so it is then searched for and
    // adopted here. The result is null when there is no runtime or no manager in it.
    if (storedInstance) return storedInstance.Get();
    engine::Runtime* runtime = engine::Runtime::Current();
    EnergyManager* found = runtime ? runtime->FindObjectOfType<EnergyManager>() : nullptr;
    if (found) {
        storedInstance = found;
        found->GetObject().MarkPersistent();
    }
    return found;
}

void EnergyManager::Awake() {
    // Instance() may already have stored this very object, which must then not be taken for a
    // copy.
    if (!storedInstance || storedInstance.Get() == this) {
        storedInstance = this;
        GetObject().MarkPersistent();
        engine::Log::Info("<color=#fc03be> (QXA) FIRST </color>");
    } else {
        engine::Log::Info("<color=#fc03be> (QXA) OH NO, ME DESTRUYEN </color>");
        GetObject().Destroy();
    }
}

void EnergyManager::Start() {
    // A copy stops here, before it touches the file or raises an event.
    if (storedInstance.Get() != this) {
        engine::Log::Info("<color=#fc03be> (QXA) COMO CARAJO LLEGUE ACA! </color>");
        return;
    }
    // Set on every start and not taken from the file by LoadState, so a stored false cannot switch
    // it off.
    infiniteMode = true;
    std::error_code error;
    // The overload with an error code answers false instead of throwing, so a failed check is
    // treated like a missing file.
    if (std::filesystem::exists(GetPath(), error)) {
        LoadState();
    } else {
        // std::clamp needs a lower bound no greater than the upper one, so the upper is raised if
        // needed: a minimum of 5 and a maximum of 3 give 5.
        energy = std::clamp(maxEnergy, minEnergy, std::max(minEnergy, maxEnergy));
        lastEnergyRefillDate = GetRuntime().GetClock().LocalNow().Civil();
        OnEnergyModified.Raise();
        // Set before saving, because the text becomes part of the saved state.
        savedIn = "EnergyManager.Start();";
        SaveState();
        engine::Log::Info("NOT ENERGY SAVED DATA EXIST, NEW ENERGY DATA CREATED");
    }
    UpdateModeStatus();
    sceneLoaded_ = GetRuntime().SceneLoaded().Connect([this](engine::Scene& scene) {
        // Only the scene with build index 0 gets the mode announced again when it loads.
        if (scene.GetBuildIndex() == 0) UpdateModeStatus();
    });
}

void EnergyManager::OnApplicationFocus(bool focused) {
    if (focused) {
        LoadState();
        UpdateModeStatus();
    } else {
        savedIn = "EnergyManager.OnApplicationFocus();";
        SaveState();
    }
}

void EnergyManager::OnApplicationQuit() {
    savedIn = "EnergyManager.OnApplicationQuit();";
    SaveState();
}

std::string EnergyManager::LastDateWithFullEnergy() const { return engine::FormatInvariantDate(lastEnergyRefillDate); }

EnergyState EnergyManager::CurrentState() const {
    return EnergyState{.savedIn = savedIn,
                       .minEnergy = minEnergy,
                       .maxEnergy = maxEnergy,
                       .rechargePeriodInSeconds = rechargePeriodInSeconds,
                       .energyRechargePerPeriod = energyRechargePerPeriod,
                       .energyCost = energyCost,
                       .infiniteMode = infiniteMode,
                       .energy = energy,
                       .energySpentDate = LastDateWithFullEnergy(),
                       .currentVersion = appVersion_};
}

void EnergyManager::SaveState() {
    const std::string json = CurrentState().ToJson();
    try {
        // A failed write is logged and not passed on, so callers carry on with the values in
        // memory. The file is readable and writable by its owner only.
        engine::WriteFileAtomically(GetPath(), json, S_IRUSR | S_IWUSR);
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("Energy state not saved: ") + failure.what());
        return;
    }
    engine::Log::Info("ENERGY STATE SAVED = " + json);
}

void EnergyManager::KeepValuesInMemory(bool rewrite) {
    engine::Log::Info("NO ENERGY DATA SAVED");
    if (rewrite) SaveState();
}

void EnergyManager::LoadState() {
    const engine::FileText file = engine::ReadFileText(GetPath(), engine::kSmallFileMaxBytes);
    // Without any text the file is left alone, while text that does not parse is overwritten with
    // the values in memory.
    if (!file.text) return KeepValuesInMemory(false);
    const std::optional<EnergyState> saved = EnergyState::FromJson(*file.text);
    if (!saved) return KeepValuesInMemory(true);
    // State saved by an older version is not applied; the current values replace it in the file.
    if (NewVersion(saved->currentVersion)) {
        SaveState();
        return;
    }
    const int before = energy;
    savedIn = saved->savedIn;
    minEnergy = saved->minEnergy;
    maxEnergy = saved->maxEnergy;
    rechargePeriodInSeconds = saved->rechargePeriodInSeconds;
    energyRechargePerPeriod = saved->energyRechargePerPeriod;
    energyCost = saved->energyCost;
    energy = saved->energy;
    // Comes after the recharge period and maximum are taken over, since the fallback date is
    // computed from them.
    lastEnergyRefillDate = LoadLastSpendDate(saved->energySpentDate);
    engine::Log::Info("ENERGY SAVED DATA LOADED = " + *file.text);
    // Raised last, so that listeners see the complete new state, and only if the energy differs.
    if (energy != before) OnEnergyModified.Raise();
}

void EnergyManager::UpdateModeStatus() { OnInfinityActivated.Raise(); }

bool EnergyManager::NewVersion(const std::optional<std::string>& savedVersion) const {
    if (!savedVersion) return true;
    const std::vector<long> saved = VersionComponents(*savedVersion);
    const std::vector<long> current = VersionComponents(appVersion_);
    for (std::size_t i = 0; i < std::max(saved.size(), current.size()); ++i) {
        const long a = i < saved.size() ? saved[i] : 0;
        const long b = i < current.size() ? current[i] : 0;
        if (a != b) return a < b;
    }
    return false;
}

engine::CivilTime EnergyManager::LoadLastSpendDate(std::string_view text) const {
    if (const auto parsed = engine::ParseInvariantDate(text)) return *parsed;
    // An unreadable date is replaced by one a full recharge ago: a period of 60 seconds and a
    // maximum of 5 go back 300 seconds. Widening both factors first keeps the product from
    // overflowing int.
    const auto back = std::chrono::seconds(std::int64_t{rechargePeriodInSeconds} * std::int64_t{maxEnergy});
    return engine::LocalTime{GetRuntime().GetClock().UtcNow() - back, std::chrono::seconds{0}}.Civil();
}

std::filesystem::path EnergyManager::GetPath() const { return dataFolder_ / SAVE_FILE_NAME; }

} // namespace app
