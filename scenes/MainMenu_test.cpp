/*
 * Plays the main menu inside a GameSceneHost and checks what shows, what is stored and which
 * scenes load after each press. A saved match is made through the GameManager singleton, written
 * to the preferences under the saved-match key, and met by the menu when BackInTheMainMenu loads
 * the scene again, so the text must be stored before that call. The first fixture also lists the
 * scenes loaded since start-up, which lets a test tell one load from two. The options tests clear
 * the process-wide quit request around themselves, and the login test starts its own host for each
 * connection state.
 */
#include "app/AudioManager.h"
#include "app/GameManager.h"
#include "app/ShippedDocuments.h"
#include "core/Player.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/device/ApplicationQuit.h"
#include "scenes/MainMenuController.h"
#include "scenes/testing/GameSceneHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace scenes {
namespace {

engine::PreferenceStore& Prefs() { return engine::Preferences::Current(); }

// The saved-match document of a new two-seat match of the shipped board.
std::string SavedMatch(GameSceneHost& game) {
    const app::ShippedDocuments documents(game.context.resources);
    Game::Players players;
    players.push_back(std::make_unique<Player>("Ana", 1500000, 0));
    players.push_back(std::make_unique<Player>("Bruno", 1500000, 2));
    // The match has to be installed in the singleton to be built from the shipped board and rules,
    // so this helper replaces the match the manager holds.
    GameManager& manager = *GameManager::instance();
    manager.SetGame(std::move(players), documents.Load(app::ShippedDocuments::kBoard),
                    GameConfig(documents.Load(app::ShippedDocuments::kRules)));
    const std::string text = manager.game->SaveGame().dump();
    // The manager is emptied again, so a match found there later was put there by the menu and not
    // left over from this helper.
    manager.game.reset();
    return text;
}

// Opens the main menu again, as the way back from a match does.
testing::AssertionResult BackInTheMainMenu(GameSceneHost& game) {
    game.GetRuntime().LoadScene(GameManager::SCENE_MAINMENU_KEY);
    // The menu is already the active scene when this is called, so its name alone cannot tell the
    // old one from the new. One frame runs first to let the requested load begin.
    game.host.RunFrame();
    return game.RunUntilScene(std::string(GameManager::SCENE_MAINMENU_KEY), 1);
}

int LoadsOf(std::vector<std::string>& loads, const std::string& scene) {
    return static_cast<int>(std::count(loads.begin(), loads.end(), scene));
}

class MainMenuTest : public testing::Test {
protected:
    void SetUp() override {
        // The menu is reached before the handler below is connected, so the list leaves out the
        // loads of start-up and is empty when a test begins.
        ASSERT_TRUE(game.StartToMainMenu());
        loaded_ =
            game.GetRuntime().SceneLoaded().Connect([this](engine::Scene& scene) { loads.push_back(scene.GetName()); });
    }

    GameSceneHost game;
    std::vector<std::string> loads;

private:
    // Declared last and so destroyed first, before the list its handler writes to and the host it
    // listens to.
    base::Event<engine::Scene&>::Connection loaded_;
};

TEST_F(MainMenuTest, ContinueShowsExactlyWhenASavedMatchIsStored) {
    EXPECT_FALSE(game.probe.IsShown("Continue_M button"));
    EXPECT_TRUE(game.probe.IsShown("Play_M button"));
    Prefs().SetString(GameManager::SAVED_GAME_KEY, SavedMatch(game));
    // The preference is written while the old menu is open; the menu is loaded again before the
    // button is looked for.
    ASSERT_TRUE(BackInTheMainMenu(game));
    EXPECT_TRUE(game.probe.IsShown("Continue_M button"));
}

TEST_F(MainMenuTest, PlayPressedTwiceOpensTheSetUpOnce) {
    ASSERT_TRUE(game.Click("Play_M button"));
    ASSERT_TRUE(game.Click("Play_M button"));
    ASSERT_TRUE(game.RunUntilScene("SelectionMenu", 2));
    // Another second passes after the scene is reached, so that a second load asked for by the
    // second press would be in the list by the time it is counted.
    game.RunGameSeconds(1);
    EXPECT_EQ(LoadsOf(loads, "SelectionMenu"), 1);
}

TEST_F(MainMenuTest, AGoodSavedMatchIsContinuedOnceAndHeldForTheMatchScene) {
    const std::string saved = SavedMatch(game);
    Prefs().SetString(GameManager::SAVED_GAME_KEY, saved);
    ASSERT_TRUE(BackInTheMainMenu(game));
    ASSERT_TRUE(game.Click("Continue_M button"));
    EXPECT_FALSE(game.probe.IsInteractable("Continue_M button")) << "a second press does nothing";
    ASSERT_TRUE(game.RunUntilScene("InGame", 1));
    EXPECT_EQ(LoadsOf(loads, "InGame"), 1);
    GameManager& manager = *GameManager::instance();
    // A fatal check, because the lines below go through this pointer.
    ASSERT_NE(manager.game, nullptr);
    EXPECT_TRUE(manager.isSavedGame);
    ASSERT_EQ(manager.game->GetPlayers().size(), 2u);
    EXPECT_EQ(manager.game->GetPlayers()[0]->GetName(), "Ana");
    // The restored match is saved once more and the whole text compared, so a value lost or
    // changed on the way in shows up without being named here.
    EXPECT_EQ(manager.game->SaveGame().dump(), saved) << "restored as it was saved";
}

TEST_F(MainMenuTest, ARefusedSavedMatchKeepsThePlayerInTheMenuWithTheTextKept) {
    const std::string good = SavedMatch(game);
    nlohmann::ordered_json noSeats = nlohmann::ordered_json::parse(good);
    // This text stays valid JSON and lacks one key, so it passes the parser and has to be refused
    // while the match is being restored.
    noSeats.erase("players");
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"tiles\": ["},
        {"not a saved match", "[1, 2, 3]"},
        {"a saved match without its players", noSeats.dump()},
    };
    // The rounds share one host. Each ends by accepting the notice, and the list of loads keeps
    // growing, so the zero for InGame covers the earlier rounds too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().SetString(GameManager::SAVED_GAME_KEY, c.text);
        ASSERT_TRUE(BackInTheMainMenu(game));
        // The log keeps the lines of earlier rounds, so the count is taken just before the press.
        // From the second round on, the search for the message alone would be met by an old line.
        const int errorsBefore = game.host.GetLog().Count(engine::LogLevel::Error);
        ASSERT_TRUE(game.Click("Continue_M button"));
        game.RunGameSeconds(0.5);
        EXPECT_EQ(game.ActiveScene(), "MainMenu");
        EXPECT_EQ(LoadsOf(loads, "InGame"), 0);
        EXPECT_EQ(game.host.GetLog().Count(engine::LogLevel::Error), errorsBefore + 1) << "one error line";
        EXPECT_TRUE(game.host.GetLog().Contains(engine::LogLevel::Error, "The saved match cannot be continued"));
        EXPECT_TRUE(game.probe.IsShown("SavedMatchRefused"));
        EXPECT_EQ(Prefs().GetString(GameManager::SAVED_GAME_KEY), c.text) << "the stored text is kept";
        // A refused text must not leave a partly restored match in the manager.
        EXPECT_EQ(GameManager::instance()->game, nullptr);
        ASSERT_TRUE(game.Click("SavedMatchRefused/Notice/Accept_M button"));
        EXPECT_FALSE(game.probe.IsShown("SavedMatchRefused"));
        EXPECT_TRUE(game.probe.IsInteractable("Continue_M button")) << "the player may try again or play";
    }
}

TEST_F(MainMenuTest, TheEnergyBarIsFullWithTheInfiniteSign) { EXPECT_EQ(game.probe.TextOf("Energy bar/Energy"), "∞"); }

TEST_F(MainMenuTest, TheStoredSoundSettingsBecomeTheChannelVolumesAtEveryVisit) {
    // Only the music volume is stored; the effects volume is expected at 1, which shows that the
    // zero reaches one channel and not both.
    Prefs().SetInt(GameManager::BGM_VOLUME_KEY, 0);
    ASSERT_TRUE(BackInTheMainMenu(game));
    EXPECT_FLOAT_EQ(app::AudioManager::instance()->bgmVolume(), 0.0f);
    EXPECT_FLOAT_EQ(app::AudioManager::instance()->sfxVolume(), 1.0f);
}

TEST_F(MainMenuTest, TheBackKeyDoesNothingHere) {
    game.host.PressBackKey();
    game.RunGameSeconds(0.5);
    EXPECT_EQ(game.ActiveScene(), "MainMenu");
    // The active scene's name would be the same if the menu had been loaded again; the empty list
    // rules that out.
    EXPECT_TRUE(loads.empty());
}

// The options dialog of the main menu: over the dark background, and its
// return button quits.
class MainMenuOptionsTest : public testing::Test {
protected:
    // The quit request is static and outlives a host, so it is cleared before and after each test.
    // The test that quits would otherwise leave it set for the next one.
    MainMenuOptionsTest() { engine::ApplicationQuit::Reset(); }
    ~MainMenuOptionsTest() override { engine::ApplicationQuit::Reset(); }

    GameSceneHost game;
};

TEST_F(MainMenuOptionsTest, TheOptionsButtonOpensTheDialogOverTheDarkBackgroundAndClosesBoth) {
    ASSERT_TRUE(game.StartToMainMenu());
    ASSERT_TRUE(game.Click("Options"));
    EXPECT_TRUE(game.probe.IsShown("OptionsPopUp"));
    EXPECT_TRUE(game.probe.IsShown("DarkBackground"));
    // The dark background takes every press but the options button's own.
    game.Find<MainMenuController>()->DarkBackGroundClosePopUps();
    game.host.RunFrame();
    EXPECT_FALSE(game.probe.IsShown("OptionsPopUp"));
    EXPECT_FALSE(game.probe.IsShown("DarkBackground"));
}

TEST_F(MainMenuOptionsTest, TheReturnButtonReadsQuitAndEndsTheGame) {
    ASSERT_TRUE(game.StartToMainMenu());
    ASSERT_TRUE(game.Click("Options"));
    game.host.RunFrame();
    EXPECT_EQ(game.probe.TextOf("Toggles/BackToMainMenu button"), "Salir");
    // Checked before the press, so that the request found afterwards is known to come from the
    // button.
    EXPECT_FALSE(engine::ApplicationQuit::IsRequested());
    ASSERT_TRUE(game.Click("Toggles/BackToMainMenu button"));
    EXPECT_TRUE(engine::ApplicationQuit::IsRequested());
    EXPECT_EQ(game.ActiveScene(), "MainMenu") << "no match to leave";
}

TEST(MainMenuLoginTest, TheLoginButtonOpensTheLoginPanelOrOfflineTheNoConnectionNotice) {
    for (const bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "reachable" : "offline");
        // Reachability is given when the host is built, so each round needs a host of its own. The
        // two outcomes exclude each other: a reachable network shows the panel and no notice, an
        // unreachable one the notice and no panel.
        GameSceneHost game({.reachable = reachable, .remoteValuesWait = 0.1f});
        game.Start();
        ASSERT_TRUE(game.RunUntilScene("MainMenu", 6));
        EXPECT_FALSE(game.probe.IsShown("PanelLogin"));
        EXPECT_FALSE(game.probe.IsShown("LogOut_M button")) << "nobody is logged in";
        ASSERT_TRUE(game.Click("LogIn_M button"));
        EXPECT_EQ(game.probe.IsShown("PanelLogin/Login"), reachable);
        EXPECT_EQ(game.probe.IsShown("NoConnectionPopup"), !reachable);
    }
}

} // namespace
} // namespace scenes
