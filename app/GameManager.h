#pragma once
// The persistent application object: the single GameManager stands in the
// start-up scene and lives across every scene load. It holds the current
// match, owns the scene names and the app shell's preference keys, writes
// the first-run settings, sets the global time scale, keeps the screen awake
// and defers work to the end of the frame for the rules engine.

#include "core/Game.h"
#include "core/GameConfig.h"
#include "core/GameHost.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Component.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class GameManager : public engine::Component, public GameHost {
public:
    // Scene names.
    static constexpr std::string_view SCENE_MAINMENU_KEY = "MainMenu";
    static constexpr std::string_view SCENE_SELECTION_KEY = "SelectionMenu";
    static constexpr std::string_view SCENE_GAME_KEY = "InGame";
    // Preference keys of the app shell.
    static constexpr std::string_view BGM_VOLUME_KEY = "BGMVolume";
    static constexpr std::string_view SFX_VOLUME_KEY = "SFXVolume";
    static constexpr std::string_view PLAYER_TRANSLATE_KEY = "PlayerTranslateSpeed";
    static constexpr std::string_view SAVED_GAME_KEY = "SavedGameKey";
    static constexpr std::string_view GAMECONFIG_KEY = "GameConfigSaveKey";
    static constexpr std::string_view MATCH_DURATION = "MatchDuration";
    // The player-name preference, and the localization key of its first value.
    static constexpr std::string_view PLAYER_NAME_KEY = "PlayerName";
    // Token step times in seconds per tile: animation off, and on (first run).
    static constexpr float PLAYER_TRANSLATE_DEFAULT_SPEED = 0.25f;
    static constexpr float PLAYER_TRANSLATE_FAST_SPEED = 0.1f;
    // The global time scale with the animation option on and at every wake.
    static constexpr float SPEEDUP_AMOUNT = 1.5f;
    // The dice sums a throw accepts.
    static constexpr int MIN_DICE = 2;
    static constexpr int MAX_DICE = 12;

    // The text of a localization key in the current language.
    using Localizer = std::function<std::string(std::string_view key)>;

    // Without a localizer the first-run player name waits for SetLocalizer
    // (the application object wakes before the language tables are loaded).
    explicit GameManager(Localizer localize = {});
    ~GameManager() override;

    // The stored single instance; when none is stored, the GameManager found
    // among the loaded scenes is stored and kept across scene loads. Null
    // when there is none.
    static GameManager* instance();

    // The current match, replaced by each SetGame (the previous one is dropped).
    std::unique_ptr<Game> game;
    // Whether the current match was restored from a saved-match document.
    bool isSavedGame = false;
    // When the current match was started or continued.
    engine::LocalTime startGameTime;

    // Restores the match from a saved-match document. A document the match
    // refuses throws, and the current match stays as it was.
    void SetGame(nlohmann::ordered_json savesGame);
    // Builds a new match from the seats in turn order, the board and the rules.
    void SetGame(Game::Players players, nlohmann::ordered_json jsonBoard, GameConfig gameConfig);

    // Runs the action once at the end of the current frame.
    void DelayedMethod(StepAction action) override;
    void LoadScene(std::string_view sceneName);
    void StartGame();

    void SetBGMVolumeValue(int value);
    void SetSFXVolumeValue(int value);
    int GetBGMVolumeValue() const;
    int GetSFXVolumeValue() const;
    // The localizer of the current language; the first-run player name, when
    // still absent, is written with it.
    void SetLocalizer(Localizer localize);
    void SetPlayerName(std::string_view name);
    std::string GetPlayerName() const;
    void SetPlayersTranslateSpeed(float speed);
    float GetPlayersTranslateSpeed() const;
    Game* GetGame() const { return game.get(); }
    bool IsSavedGame() const { return isSavedGame; }

    // GameHost
    int MinDice() const override { return MIN_DICE; }
    int MaxDice() const override { return MAX_DICE; }
    bool HoldsMatch() const override { return game != nullptr; }

    void Awake() override;
    void Start() override;

private:
    void CheckFirstTimePlayerPref();
    void CheckFirstTimePlayerName();
    void UseMatch(std::unique_ptr<Game> match, bool restored);
    std::unique_ptr<RandomSource> MatchRandom();

    Localizer localize_;
};
