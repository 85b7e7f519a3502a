#pragma once
// The persistent energy meter. It is always in infinite mode (playing costs
// nothing); it keeps the energy value and a few carried settings in the energy
// state file of the data folder, written at the first run, at every loss of
// focus and at quit, and read at its first frame and on regained focus. A
// garbled or truncated file counts as absent and is written anew.

#include "app/EnergyState.h"
#include "base/Event.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Scene.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

class EnergyManager : public engine::Component {
public:
    static constexpr std::string_view DATE_MASK = "dd-MM-yyyy HH:mm:ss";
    static constexpr std::string_view SAVE_FILE_NAME = "tarvelSaveFile.txt";

    // The file lives in dataFolder; appVersion is written with it.
    EnergyManager(std::filesystem::path dataFolder, std::string appVersion);
    ~EnergyManager() override;

    // The stored instance, else the meter found among the loaded scenes,
    // stored and kept across scene loads.
    static EnergyManager* Instance();

    int minEnergy = 0;
    int maxEnergy = 20;
    int rechargePeriodInSeconds = 0;
    int energyRechargePerPeriod = 0;
    int energyCost = 0;
    // Raised when the meter announces infinite mode.
    base::Event<> OnInfinityActivated;
    base::Event<> OnEnergyModified;

    int Energy() const { return energy; }
    bool InfiniteMode() const { return infiniteMode; }
    std::string LastDateWithFullEnergy() const;
    bool IsEnergyFull() const { return energy >= maxEnergy; }
    const std::string& SavedIn() const { return savedIn; }

    void SaveState();
    void LoadState();
    void UpdateModeStatus();
    // Whether the saved version is older than the application's: the first
    // differing component decides, missing components count as 0.
    bool NewVersion(const std::optional<std::string>& savedVersion) const;
    engine::CivilTime LoadLastSpendDate(std::string_view text) const;
    std::filesystem::path GetPath() const;

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    EnergyState CurrentState() const;
    // Writes the file anew with the values in memory after a failed read.
    void KeepValuesInMemory(bool rewrite);

    std::filesystem::path dataFolder_;
    std::string appVersion_;
    int energy = 0;
    engine::CivilTime lastEnergyRefillDate;
    bool infiniteMode = true;
    std::string savedIn;
    base::Event<engine::Scene&>::Connection sceneLoaded_;
};

} // namespace app
