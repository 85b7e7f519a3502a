/*
 * Keeps one application object alive across scene loads and gives the rest of the program its
 * current match, settings and scene changes. Waking claims the single-instance slot or destroys
 * the copy, fills in absent preferences and sets the time scale. Both ways of setting a match
 * build it completely first and then hand it to one shared step that swaps it in. Settings are not
 * cached here: each accessor goes straight to the current preference store.
 */
#include "app/GameManager.h"

#include "core/Player.h"
#include "core/SeededRandom.h"
#include "engine/device/ScreenSleep.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"
#include "engine/storage/Preferences.h"

#include <limits>
#include <memory>
#include <utility>

namespace {

// One per thread, as the runtime that holds it.
thread_local GameManager* storedInstance = nullptr;

// Looked up on every call, so a store installed later is used at once.
engine::PreferenceStore& Prefs() { return engine::Preferences::Current(); }

} // namespace

GameManager::GameManager(Localizer localize) : localize_(std::move(localize)) {}

// A destroyed copy must leave the slot alone, since it still points to the surviving instance.
GameManager::~GameManager() {
    if (storedInstance == this) storedInstance = nullptr;
}

GameManager* GameManager::instance() {
    if (storedInstance) return storedInstance;
    engine::Runtime* runtime = engine::Runtime::Current();
    GameManager* found = runtime ? runtime->FindObjectOfType<GameManager>() : nullptr;
    // Storing the object here can precede its own Awake, so it is also marked persistent here.
    if (found) {
        storedInstance = found;
        found->GetObject().MarkPersistent();
    }
    return found;
}

void GameManager::Awake() {
    // When instance() stored this object before it woke, neither branch applies. A copy asks for
    // its destruction but still runs the lines below, so its wake resets the time scale too.
    if (!storedInstance) {
        storedInstance = this;
        GetObject().MarkPersistent();
    } else if (storedInstance != this) {
        GetObject().Destroy();
    }
    CheckFirstTimePlayerPref();
    GetRuntime().GetTime().SetTimeScale(SPEEDUP_AMOUNT);
    engine::Log::Info("(QXA) Aquí deberíamos poner los init de analitics y el device identifier.");
}

void GameManager::Start() { engine::ScreenSleep::Prevent(); }

// Tests for the key and not for its value, because a stored volume of 0 is a valid choice that
// must survive.
void GameManager::CheckFirstTimePlayerPref() {
    if (!Prefs().HasKey(BGM_VOLUME_KEY)) SetBGMVolumeValue(1);
    if (!Prefs().HasKey(SFX_VOLUME_KEY)) SetSFXVolumeValue(1);
    CheckFirstTimePlayerName();
    if (!Prefs().HasKey(PLAYER_TRANSLATE_KEY)) SetPlayersTranslateSpeed(PLAYER_TRANSLATE_FAST_SPEED);
}

// Without a localizer nothing is written, which leaves the key absent so that SetLocalizer can
// still fill it in later.
void GameManager::CheckFirstTimePlayerName() {
    if (localize_ && !Prefs().HasKey(PLAYER_NAME_KEY)) SetPlayerName(localize_(PLAYER_NAME_KEY));
}

void GameManager::SetLocalizer(Localizer localize) {
    localize_ = std::move(localize);
    CheckFirstTimePlayerName();
}

void GameManager::SetGame(nlohmann::ordered_json savesGame) {
    UseMatch(std::make_unique<Game>(std::move(savesGame), *this, MatchRandom()), true);
}

void GameManager::SetGame(Game::Players players, nlohmann::ordered_json jsonBoard, GameConfig gameConfig) {
    UseMatch(std::make_unique<Game>(std::move(players), std::move(jsonBoard), std::move(gameConfig), *this,
                                    MatchRandom()),
             false);
}

// Seeded from the application's random source, so that one seed of the
// application repeats its matches too.
std::unique_ptr<RandomSource> GameManager::MatchRandom() {
    // The range starts at 0, so the cast to unsigned keeps the value unchanged.
    const int seed = GetRuntime().GetRandom().Range(0, std::numeric_limits<int>::max());
    return std::make_unique<SeededRandom>(static_cast<std::uint32_t>(seed));
}

// Only a match that was built replaces the current one, so a refused
// document leaves the previous match and its flag consistent.
void GameManager::UseMatch(std::unique_ptr<Game> match, bool restored) {
    game = std::move(match);
    isSavedGame = restored;
    // Set for restored matches as well, so a continued match is timed from the moment it was
    // continued.
    startGameTime = GetRuntime().GetClock().LocalNow();
}

// The runtime copies its end-of-frame calls: the copies share the action.
void GameManager::DelayedMethod(StepAction action) {
    RunAtEndOfFrame([shared = std::make_shared<StepAction>(std::move(action))] { (*shared)(); });
}

void GameManager::LoadScene(std::string_view sceneName) { GetRuntime().LoadScene(sceneName); }

void GameManager::StartGame() { LoadScene(SCENE_GAME_KEY); }

void GameManager::SetBGMVolumeValue(int value) { Prefs().SetInt(BGM_VOLUME_KEY, value); }
void GameManager::SetSFXVolumeValue(int value) { Prefs().SetInt(SFX_VOLUME_KEY, value); }
int GameManager::GetBGMVolumeValue() const { return Prefs().GetInt(BGM_VOLUME_KEY); }
int GameManager::GetSFXVolumeValue() const { return Prefs().GetInt(SFX_VOLUME_KEY); }
void GameManager::SetPlayerName(std::string_view name) { Prefs().SetString(PLAYER_NAME_KEY, name); }
std::string GameManager::GetPlayerName() const { return Prefs().GetString(PLAYER_NAME_KEY); }
void GameManager::SetPlayersTranslateSpeed(float speed) { Prefs().SetFloat(PLAYER_TRANSLATE_KEY, speed); }
float GameManager::GetPlayersTranslateSpeed() const { return Prefs().GetFloat(PLAYER_TRANSLATE_KEY); }
