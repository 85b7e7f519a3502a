/*
 * Checks the application object against a real runtime with a manual clock and an in-memory
 * preference store. The start-up scene holds the object and the main menu holds a second copy, so
 * loading the menu exercises the single-instance rule. The basic fixture leaves starting the
 * runtime to each test, which lets a test prepare preferences or build its own runtime first; the
 * match fixture starts it during set-up and then builds matches from the asset documents. Frames
 * are run by hand, which makes it visible whether an effect is immediate or waits for a frame.
 */
#include "app/GameManager.h"

#include "engine/device/ScreenSleep.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/ManualClock.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"

#include "core/DocumentError.h"
#include "core/Player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using Values = engine::MemoryPreferenceStore::Values;

// A runtime with a start-up scene holding the application object, and a
// main menu scene that holds a second copy of it.
class GameManagerTest : public ::testing::Test {
protected:
    // The sleep flag and the preference store are shared beyond one test, so both are set afresh
    // before any object can wake. The localizer records each key it is asked for. The menu's copy
    // has none, so it cannot supply a name itself.
    void SetUp() override {
        engine::ScreenSleep::Reset();
        UsePreferences({});
        runtime_.AddScene("Splash", [this](engine::Scene& scene) {
            scene.CreateObject("GameManager").AddComponent<GameManager>([this](std::string_view key) {
                localized_.emplace_back(key);
                return std::string("Jugador");
            });
        });
        runtime_.AddScene("MainMenu", [](engine::Scene& scene) {
            scene.CreateObject("GameManager").AddComponent<GameManager>();
        });
    }

    void TearDown() override { engine::Preferences::Reset(); }

    // Keeps a plain pointer for inspection before ownership moves to Preferences. The pointer is
    // valid only while that store stays installed.
    void UsePreferences(Values values) {
        auto store = std::make_unique<engine::MemoryPreferenceStore>(std::move(values));
        prefs_ = store.get();
        engine::Preferences::Install(std::move(store));
    }

    // Declared before the runtime, which holds its address, so the clock is destroyed after it.
    engine::ManualClock clock_;
    engine::Runtime runtime_{{.clock = &clock_, .rendering = false}};
    engine::MemoryPreferenceStore* prefs_ = nullptr;
    std::vector<std::string> localized_;
};

TEST_F(GameManagerTest, AFirstStartWritesEveryFirstRunSettingAndSpeedsTimeUp) {
    engine::LogCapture log;
    runtime_.Start();
    // Compares the entire store, so an unexpected extra key would fail as well as a missing one.
    EXPECT_EQ(prefs_->AllValues(), (Values{{"BGMVolume", 1},
                                           {"SFXVolume", 1},
                                           {"PlayerName", std::string("Jugador")},
                                           {"PlayerTranslateSpeed", 0.1f}}));
    // One entry shows that the localizer was asked once, for the name's own preference key.
    EXPECT_EQ(localized_, std::vector<std::string>{"PlayerName"});
    EXPECT_EQ(runtime_.GetTime().GetTimeScale(), 1.5f);
    EXPECT_EQ(log.Lines(), (std::vector<engine::LogLine>{
                               {LogLevel::Info,
                                "(QXA) Aquí deberíamos poner los init de analitics y el device identifier."}}));
    ASSERT_NE(GameManager::instance(), nullptr);
    EXPECT_EQ(GameManager::instance()->GetPlayerName(), "Jugador");
}

// The rows hold zeros and an empty name next to ordinary values, because a check on the value
// instead of the key would take those for unset and overwrite them.
TEST_F(GameManagerTest, StoredSettingsAreNeverRewrittenWhateverTheirValue) {
    const Values stored[] = {
        {{"SFXVolume", 0}},
        {{"BGMVolume", 0}, {"SFXVolume", 0}},
        {{"PlayerName", std::string("")}},
        {{"PlayerTranslateSpeed", 0.25f}, {"PlayerName", std::string("Ana")}},
        {{"BGMVolume", 0}, {"SFXVolume", 1}, {"PlayerName", std::string("Ana")}, {"PlayerTranslateSpeed", 0.0f}},
    };
    for (const Values& values : stored) {
        UsePreferences(values);
        // A fresh runtime for each row makes a new object wake over that row's preferences; the
        // fixture's own runtime is never started here.
        engine::Runtime runtime({.clock = &clock_, .rendering = false});
        runtime.AddScene("Splash", [](engine::Scene& scene) {
            scene.CreateObject("GameManager").AddComponent<GameManager>(
                [](std::string_view) { return std::string("Jugador"); });
        });
        runtime.Start();
        for (const auto& [key, value] : values) {
            SCOPED_TRACE(key);
            EXPECT_EQ(prefs_->AllValues().at(key), value);
        }
        // The first row stores one setting, so the other three must have been added; the last row
        // stores all four, so nothing is added.
        EXPECT_EQ(prefs_->AllValues().size(), 4u) << "the absent ones are written";
    }
}

TEST_F(GameManagerTest, WithoutALocalizerTheFirstPlayerNameWaitsForOneAndIsWrittenOnce) {
    engine::Runtime runtime({.clock = &clock_, .rendering = false});
    runtime.AddScene("Splash", [](engine::Scene& scene) {
        scene.CreateObject("GameManager").AddComponent<GameManager>();
    });
    runtime.Start();
    // With no localizer the name stays absent. Storing the key as a placeholder would block the
    // real name later, since a present key is never overwritten by the first-run check.
    EXPECT_FALSE(prefs_->HasKey("PlayerName")) << "not the key itself";
    GameManager& manager = *GameManager::instance();
    manager.SetLocalizer([](std::string_view) { return std::string("Jogador"); });
    EXPECT_EQ(prefs_->GetString("PlayerName"), "Jogador");
    // The second localizer finds the key present, so changing the language does not rename the
    // player.
    manager.SetLocalizer([](std::string_view) { return std::string("Player"); });
    EXPECT_EQ(prefs_->GetString("PlayerName"), "Jogador") << "a stored name is never rewritten";
}

// The scale is lowered to 1.0 first, so the later 1.5 can only come from the wake of the menu's
// copy, which sets it even though it is being destroyed.
TEST_F(GameManagerTest, EveryWakeSetsTheTimeScaleBackTo15) {
    runtime_.Start();
    runtime_.GetTime().SetTimeScale(1.0f);
    runtime_.LoadScene("MainMenu");
    runtime_.RunFrame(0.02);
    EXPECT_EQ(runtime_.GetTime().GetTimeScale(), 1.5f);
}

TEST_F(GameManagerTest, ACopyInALoadedSceneDestroysItselfAndTheFirstKeepsItsState) {
    runtime_.Start();
    GameManager* first = GameManager::instance();
    ASSERT_NE(first, nullptr);
    // A mark that a new object would not carry, since the flag starts as false.
    first->isSavedGame = true;
    engine::Ref<GameManager> survivor(first);

    runtime_.LoadScene("MainMenu");
    runtime_.RunFrame(0.02);
    // The first frame carries out the load; by the end of the second the copy must be gone,
    // leaving one object of this type.
    runtime_.RunFrame(0.02);

    EXPECT_TRUE(survivor) << "the first survives the scene load";
    EXPECT_EQ(GameManager::instance(), first);
    EXPECT_TRUE(first->isSavedGame);
    EXPECT_EQ(runtime_.FindObjectsOfType<GameManager>(), std::vector<GameManager*>{first});
    EXPECT_EQ(runtime_.GetActiveSceneName(), "MainMenu");
}

// A component of the start-up scene that asks for the instance while it
// wakes, before the application object has woken.
class EarlyAsker : public engine::Component {
public:
    void Awake() override { found = GameManager::instance(); }
    GameManager* found = nullptr;
};

// Asker is created before the application object and so wakes first. Its request stores the object
// early, and the object's own Awake then finds itself in the slot and must neither destroy itself
// nor skip the first-run settings.
TEST_F(GameManagerTest, AnInstanceAskedForBeforeItWokeIsFoundAmongTheLoadedScenes) {
    EarlyAsker* asker = nullptr;
    engine::Runtime runtime({.clock = &clock_, .rendering = false});
    runtime.AddScene("Splash", [&asker](engine::Scene& scene) {
        asker = &scene.CreateObject("Asker").AddComponent<EarlyAsker>();
        scene.CreateObject("GameManager").AddComponent<GameManager>();
    });
    runtime.AddScene("MainMenu", [](engine::Scene&) {});
    runtime.Start();
    ASSERT_NE(asker->found, nullptr);
    // A tracking reference, tested after the load, because the raw pointer in the asker could not
    // show whether the object was destroyed.
    engine::Ref<GameManager> manager(asker->found);
    EXPECT_EQ(GameManager::instance(), asker->found);

    runtime.LoadScene("MainMenu");
    runtime.RunFrame(0.02);
    EXPECT_TRUE(manager) << "kept across the load";
    // The volume is written only by the first-run check in Awake, so its presence proves that the
    // early lookup did not cut the wake short.
    EXPECT_EQ(prefs_->GetInt("BGMVolume"), 1) << "its own wake still ran the first-run check";
}

// The lookup searches the loaded scenes and creates nothing, so a scene without the object gives
// null.
TEST_F(GameManagerTest, NoInstanceWithoutAnApplicationObject) {
    engine::Runtime runtime({.clock = &clock_, .rendering = false});
    runtime.AddScene("Empty", [](engine::Scene&) {});
    runtime.Start();
    EXPECT_EQ(GameManager::instance(), nullptr);
}

TEST_F(GameManagerTest, TheScreenIsKeptAwakeFromTheFirstFrame) {
    runtime_.Start();
    // Still false after the runtime has started, because the call is made in the component's
    // Start, which waits for the first frame, and not in Awake.
    EXPECT_FALSE(engine::ScreenSleep::IsPrevented());
    runtime_.RunFrame(0.02);
    EXPECT_TRUE(engine::ScreenSleep::IsPrevented());
}

// Records, from the animators stage, whether the deferred work already ran.
TEST_F(GameManagerTest, DeferredActionsRunAtTheEndOfTheirFrameEachOnce) {
    runtime_.Start();
    GameManager& manager = *GameManager::instance();
    std::vector<std::string> ran;
    bool ranBeforeFrameEnd = false;
    // The flag only accumulates, and in the second frame this hook would see the finished work and
    // set it. That is why it is checked right after the first frame.
    auto hook = runtime_.OnPhase(engine::FramePhase::Animators, [&] { ranBeforeFrameEnd |= !ran.empty(); });
    manager.DelayedMethod([&] { ran.push_back("first"); });
    manager.DelayedMethod([&] { ran.push_back("second"); });

    runtime_.RunFrame(0.02);
    EXPECT_FALSE(ranBeforeFrameEnd);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    runtime_.RunFrame(0.02);
    // Still two after another frame, so an action is not repeated.
    EXPECT_EQ(ran.size(), 2u);
}

// The outer action runs at the end of the first frame and queues the inner one, which must not run
// within the same pass. Without that rule, work that defers itself again would keep a frame from
// ending.
TEST_F(GameManagerTest, WorkDeferredByDeferredWorkWaitsForTheNextFrameEnd) {
    runtime_.Start();
    GameManager& manager = *GameManager::instance();
    int inner = 0;
    manager.DelayedMethod([&] { manager.DelayedMethod([&] { ++inner; }); });
    runtime_.RunFrame(0.02);
    EXPECT_EQ(inner, 0);
    runtime_.RunFrame(0.02);
    EXPECT_EQ(inner, 1);
}

// Values written through the accessors are read from the store itself and the other way round,
// which shows that both use the same keys. Once the keys are deleted, the getters answer 0 and not
// the first-run values of 1 and 0.1.
TEST_F(GameManagerTest, SettingsAccessorsUseTheSharedStoreAndAnswerZeroWhenAbsent) {
    runtime_.Start();
    GameManager& manager = *GameManager::instance();
    manager.SetBGMVolumeValue(0);
    manager.SetSFXVolumeValue(0);
    manager.SetPlayersTranslateSpeed(0.25f);
    manager.SetPlayerName("Ana");
    EXPECT_EQ(prefs_->GetInt("BGMVolume"), 0);
    EXPECT_EQ(manager.GetSFXVolumeValue(), 0);
    EXPECT_EQ(manager.GetPlayersTranslateSpeed(), 0.25f);
    EXPECT_EQ(manager.GetPlayerName(), "Ana");

    prefs_->DeleteKey("PlayerTranslateSpeed");
    prefs_->DeleteKey("BGMVolume");
    prefs_->DeleteKey("SFXVolume");
    EXPECT_EQ(manager.GetPlayersTranslateSpeed(), 0.0f);
    EXPECT_EQ(manager.GetBGMVolumeValue(), 0);
    EXPECT_EQ(manager.GetSFXVolumeValue(), 0);
}

// The request returns while Splash is still active, and the scene changes during the next frame.
// Code after StartGame therefore still runs in the old scene.
TEST_F(GameManagerTest, StartGameLoadsTheMatchSceneAfterTheFrame) {
    runtime_.AddScene("InGame", [](engine::Scene&) {});
    runtime_.Start();
    GameManager::instance()->StartGame();
    EXPECT_EQ(runtime_.GetActiveSceneName(), "Splash");
    runtime_.RunFrame(0.02);
    EXPECT_EQ(runtime_.GetActiveSceneName(), "InGame");
}

TEST_F(GameManagerTest, AnswersTheRulesEngineAsItsHost) {
    runtime_.Start();
    // Asks through the interface, as the rules engine does. No match has been set yet, so
    // HoldsMatch is false.
    const GameHost& host = *GameManager::instance();
    EXPECT_EQ(host.MinDice(), 2);
    EXPECT_EQ(host.MaxDice(), 12);
    EXPECT_FALSE(host.HoldsMatch());
}

// Matches built from the shipped board and rules documents.
class GameManagerMatchTest : public GameManagerTest {
protected:
    // The base set-up has to come first because it adds the scenes, and the runtime must be
    // started before there is an instance to fetch.
    void SetUp() override {
        GameManagerTest::SetUp();
        runtime_.Start();
        manager_ = GameManager::instance();
    }

    // Builds new players on each call, because SetGame takes ownership of the ones it is given and
    // a list cannot be used twice.
    static Game::Players Seats(const std::string& first, const std::string& second) {
        Game::Players players;
        players.push_back(std::make_unique<Player>(first, 1500, 0));
        players.push_back(std::make_unique<Player>(second, 1500, 1));
        return players;
    }

    static std::vector<std::string> SeatNames(const Game& game) {
        std::vector<std::string> names;
        for (const auto& player : game.GetPlayers()) names.push_back(player->GetName());
        return names;
    }

    // The order of these members matters: the board and the rules are read through assets_ while
    // they are initialised, so it must be declared before them.
    const engine::Resources assets_{engine::Resources::DefaultAssetsFolder()};
    const nlohmann::ordered_json board_ = nlohmann::ordered_json::parse(assets_.ReadText("Board/Board"));
    const GameConfig rules_{nlohmann::ordered_json::parse(assets_.ReadText("Board/GameConfig"))};
    GameManager* manager_ = nullptr;
};

TEST_F(GameManagerMatchTest, ANewMatchReplacesTheCurrentOne) {
    manager_->SetGame(Seats("Ana", "Luis"), board_, rules_);
    ASSERT_TRUE(manager_->HoldsMatch());
    EXPECT_FALSE(manager_->isSavedGame);
    EXPECT_EQ(&manager_->game->GetHost(), manager_);

    // Moves the clock so that the second match's start time differs from the first one's;
    // otherwise a start time that was never updated would still pass.
    clock_.AdvanceSeconds(90);
    manager_->SetGame(Seats("Eva", "Iker"), board_, rules_);
    EXPECT_EQ(SeatNames(*manager_->GetGame()), (std::vector<std::string>{"Eva", "Iker"}));
    EXPECT_EQ(manager_->startGameTime.instant, clock_.UtcNow());
}

TEST_F(GameManagerMatchTest, AContinuedMatchIsRestoredFromItsDocumentAndTimedFromTheContinue) {
    manager_->SetGame(Seats("Ana", "Luis"), board_, rules_);
    const nlohmann::ordered_json saved = manager_->game->SaveGame();

    clock_.AdvanceSeconds(3600);
    // Restores over the match the document came from. An hour has passed since that match began,
    // so the start time must be that of the restore and not of the first start.
    manager_->SetGame(saved);
    ASSERT_TRUE(manager_->HoldsMatch());
    EXPECT_TRUE(manager_->IsSavedGame());
    EXPECT_EQ(SeatNames(*manager_->game), (std::vector<std::string>{"Ana", "Luis"}));
    EXPECT_EQ(manager_->startGameTime.instant, clock_.UtcNow());

    manager_->SetGame(Seats("Eva", "Iker"), board_, rules_);
    EXPECT_FALSE(manager_->isSavedGame) << "the flag follows the last match set";
}

TEST_F(GameManagerMatchTest, ARefusedSavedDocumentLeavesTheCurrentMatchAsItWas) {
    manager_->SetGame(Seats("Ana", "Luis"), board_, rules_);
    const engine::TimePoint started = manager_->startGameTime.instant;
    nlohmann::ordered_json outOfRangeSeat = manager_->game->SaveGame();
    // The match has two seats, so index 7 points to none. The document is otherwise a complete
    // save, unlike the empty array and empty object beside it.
    outOfRangeSeat["actualPlayerIndex"] = 7;
    const nlohmann::ordered_json refused[] = {nlohmann::ordered_json::array(), nlohmann::ordered_json::object(),
                                              outOfRangeSeat};

    // Advanced before the attempts, so a refused document that still touched the start time would
    // show a 60-second difference.
    clock_.AdvanceSeconds(60);
    for (const nlohmann::ordered_json& document : refused) {
        SCOPED_TRACE(document.dump().substr(0, 40));
        // The match is built before anything is replaced, so the exception leaves the earlier
        // match, its flag and its start time untouched. The loop repeats this on the same manager,
        // so each refusal also starts from an intact match.
        EXPECT_THROW(manager_->SetGame(document), DocumentError);
        ASSERT_TRUE(manager_->HoldsMatch());
        EXPECT_EQ(SeatNames(*manager_->game), (std::vector<std::string>{"Ana", "Luis"}));
        EXPECT_FALSE(manager_->isSavedGame);
        EXPECT_EQ(manager_->startGameTime.instant, started);
    }
}

} // namespace
