/*
 * Collects the game's reports and splits them between two receivers: the optional SDK, checked for
 * null before each use, and the static Analytics facade. Awake settles which copy stays and
 * creates the facade; Start then opens the session and quitting closes it. While enabled, the
 * component also reports each scene load as a screen.
 */
#include "online/AnalyticsManager.h"

#include "app/EnergyManager.h"
#include "app/GameManager.h"
#include "engine/log/Log.h"
#include "engine/runtime/InvariantDate.h"
#include "online/Analytics.h"
#include "online/DynamicValues.h"
#include "online/LoginManager.h"
#include "online/SceneInstance.h"
#include "online/ZuvaRizevManager.h"

#include <array>

namespace online {
namespace {

thread_local engine::Ref<AnalyticsManager> storedInstance;

// The position is the type number less one, so a new name belongs at the end; inserting one would
// renumber those after it.
constexpr std::array<std::string_view, 5> kMatchEvents = {"Match:Start", "Match:Quit", "Match:Resume", "Match:Pause",
                                                          "Match:End"};

// Empty while there is no DynamicValues, so that the events still go out, without a game id.
std::string RemoteGameId() {
    const DynamicValues* values = DynamicValues::Instance();
    return values ? values->GetGameId() : std::string();
}

AnalyticsBuilder ScreenEvent(std::string screen) { return AnalyticsBuilder().Add(DataType::Screen, std::move(screen)); }

} // namespace

AnalyticsManager::AnalyticsManager(AnalyticsManagerOptions options)
    : sdk_(options.sdk), deviceId_(std::move(options.deviceId)) {}

AnalyticsManager* AnalyticsManager::instance() { return FindSceneInstance(storedInstance); }

void AnalyticsManager::Awake() {
    // Neither branch runs when instance() has already stored this copy before its Awake.
    if (!storedInstance) {
        storedInstance.Reset(this);
        GetObject().MarkPersistent();
        engine::Log::Info("Analytics manager instance created.");
        onAnalyticsManagerInstanceCreated.Raise();
    } else if (storedInstance.Get() != this) {
        // Disabled at once, so that it starts no second session.
        SetEnabled(false);
        GetObject().Destroy();
        engine::Log::Info("There is already another instance of analytics manager.");
    }
    // A later copy calls this too, without effect while the facade exists.
    Analytics::Init(deviceId_);
}

void AnalyticsManager::OnEnable() {
    // The lambda uses this copy, so the connection is kept in a member that OnDisable can reset.
    sceneLoaded_ = GetRuntime().SceneLoaded().Connect(
        [this](engine::Scene&) { Analytics::LogScreen(ScreenEvent(GetRuntime().GetActiveSceneName())); });
}

void AnalyticsManager::Start() {
    if (sdk_) sdk_->Initialize();
    // Comes before the session start, since the CRM back end copies the user id into the session
    // record as it builds it.
    if (const LoginManager* login = LoginManager::instance(); login && login->currentLoggedUser)
        Analytics::SetUserId(login->currentLoggedUser->id);
    Analytics::SessionStart(AnalyticsBuilder().Add(DataType::Game, ZuvaRizevManager::GetGameID()));
}

void AnalyticsManager::StartGameEvent() {
    if (sdk_) sdk_->ResourceEvent(engine::ResourceFlow::Sink, "Energy", 1, "Starting", "Start Game");
}

void AnalyticsManager::MatchEvent(int type) {
    // The range is tested before the cast below: type 0 would give -1, which becomes a huge
    // unsigned index.
    if (type < 1 || type > static_cast<int>(kMatchEvents.size()) || !sdk_) return;
    sdk_->DesignEvent(kMatchEvents[static_cast<std::size_t>(type - 1)]);
}

void AnalyticsManager::SetUserId(const std::string& userId) { Analytics::SetUserId(userId); }

void AnalyticsManager::SendCustomEvent(const std::string& eventName, int count, const std::vector<std::string>& data) {
    Analytics::CustomEvent(eventName, count, data);
}

void AnalyticsManager::RegistrationComplete() {
    const LoginManager* login = LoginManager::instance();
    if (!login || !login->currentLoggedUser) {
        engine::Log::Error("Analytics: a registration was completed with nobody logged in; nothing is sent");
        return;
    }
    Analytics::RegistrationCompleted(AnalyticsBuilder()
                                         .Add(DataType::RegisteringTo, login->currentLoggedUser->id)
                                         .Add(DataType::Game, RemoteGameId())
                                         .Add(DataType::Label, Now()));
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    const std::string& scene = GetRuntime().GetActiveSceneName();
    if (sdk_) {
        // The splash scene reports no energy; elsewhere the event is left out when there is no
        // EnergyManager.
        if (scene != kSplashScene)
            if (const app::EnergyManager* energy = app::EnergyManager::Instance())
                sdk_->DesignEvent("EnergyLeft", energy->Energy());
        sdk_->DesignEvent("AdWatched:No");
    }
    // Sent on the pause and on the resume alike, so one trip to the background gives two
    // "Match:Quit" events.
    if (scene == GameManager::SCENE_GAME_KEY) MatchEvent(2);
    Analytics::LogScreen(ScreenEvent(paused ? std::string(kEnterBackground) : scene));
}

void AnalyticsManager::OnApplicationQuit() {
    engine::Log::Info("CERRANDO EL JUEGO");
    Analytics::SessionEnd(AnalyticsBuilder().Add(DataType::Game, RemoteGameId()).Add(DataType::Date, Now()));
}

std::string AnalyticsManager::Now() const {
    return engine::FormatInvariantDate(GetRuntime().GetClock().LocalNow().Civil());
}

} // namespace online
