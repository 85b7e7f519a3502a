/*
 * Starts the game on its start-up scene in a GameSceneHost, with no network or with a scripted
 * local server, and checks when the main menu opens and which language table labels its play
 * button. The tests drive frames through the host until a scene or condition is reached and then
 * compare the game clock with the splash's five seconds. Where a server is used it is declared
 * before the host, so it is destroyed after the host that talks to it.
 */
#include "app/GameManager.h"
#include "app/LocalizationManager.h"
#include "engine/storage/Preferences.h"
#include "online/DynamicValues.h"
#include "online/testing/BackendTestServer.h"
#include "scenes/Splash.h"
#include "scenes/testing/GameSceneHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace scenes {
namespace {

constexpr const char* kMainMenu = "MainMenu";

// Reads the same game clock that RunUntil measures its limits by, so both can be compared
// directly.
double GameTime(GameSceneHost& game) { return game.GetRuntime().GetTime().GetTime(); }

// The remote values with an English table that renames the play button.
std::string RemoteValues() {
    // The two raw strings join into one JSON text. "Play online" differs from the built-in "Play",
    // so the button's label tells which table is in use.
    return R"({"gameId":"abc","dictionary":{"English":{"m_lang":2,"m_items":[)"
           R"({"key":"Play_M","value":"Play online"},{"key":"GameTitle","value":"Ronda"}]}}})";
}

TEST(SplashTest, OfflineTheMainMenuOpensFiveGameSecondsAfterTheSceneWokeNeverEarlier) {
    GameSceneHost game({.reachable = false});
    game.Start();
    EXPECT_EQ(game.ActiveScene(), "Splash");
    // Stops at the first frame at or past 4.9 s; the menu then has one more second to open.
    ASSERT_TRUE(game.RunUntil([&] { return GameTime(game) >= 4.9; }, 6));
    EXPECT_EQ(game.ActiveScene(), "Splash") << "not before five game seconds";
    ASSERT_TRUE(game.RunUntilScene(kMainMenu, 1));
    EXPECT_GE(GameTime(game), 5.0);
    EXPECT_EQ(game.probe.TextOf("Play_M button"), "Jugar") << "the built-in Spanish table";
}

TEST(SplashTest, TheLanguageFollowsTheSettingAndOtherwiseTheDeviceAndNamesTheFirstPlayer) {
    struct Case {
        const char* name;
        app::Language setting;
        std::map<std::string, std::string> environment;
        const char* play;
        const char* playerName;
    };
    // Each row pairs a language setting with a LANG value: a set language wins over the device's,
    // and only Language::Device lets LANG decide.
    const Case cases[] = {
        {"setting Portuguese on an English device", app::Language::Portuguese, {{"LANG", "en_US.UTF-8"}}, "Jogar",
         "Jogador"},
        {"device English", app::Language::Device, {{"LANG", "en_GB.UTF-8"}}, "Play", "Player"},
        {"device French: the default, Spanish", app::Language::Device, {{"LANG", "fr_FR.UTF-8"}}, "Jugar", "Jugador"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each row, with its own environment and language.
        GameSceneHost game({.reachable = false, .language = c.setting, .environment = c.environment});
        // As the application host makes it: awake before the language is known.
        game.GetRuntime().GetPersistentScene().CreateObject("GameManager").AddComponent<GameManager>();
        ASSERT_TRUE(game.StartToMainMenu());
        EXPECT_EQ(game.probe.TextOf("Play_M button"), c.play);
        EXPECT_EQ(engine::Preferences::Current().GetString(GameManager::PLAYER_NAME_KEY), c.playerName);
    }
}

TEST(SplashTest, OnlineTheMainMenuOpensAsSoonAsTheRemoteValuesArriveWithTheirTable) {
    online::BackendTestServer server;
    server.Script("POST /game/builddata", {{200, RemoteValues()}});
    GameSceneHost game({.reachable = true, .gamesUrl = server.BaseUrl(), .language = app::Language::English});
    game.Start();
    // The limit lies below the offline five seconds, so only the remote values can open the menu
    // in time.
    ASSERT_TRUE(game.RunUntilScene(kMainMenu, 4.5)) << "no minimum showing online";
    EXPECT_LT(GameTime(game), 5.0);
    EXPECT_EQ(game.probe.TextOf("Play_M button"), "Play online") << "the remote table";
    ASSERT_EQ(server.Requests().size(), 1u);
}

TEST(SplashTest, TheStartFlushesThePreferencesBeforeAnyRequest) {
    GameSceneHost game({.reachable = false});
    // Set before the start, so reading it back later shows that the start keeps existing
    // preferences.
    engine::Preferences::Current().SetInt("Marker", 1);
    game.Start();
    EXPECT_TRUE(game.host.GetLog().Contains(engine::LogLevel::Info, "(QXA)"));
    EXPECT_EQ(engine::Preferences::Current().GetInt("Marker"), 1);
}

TEST(SplashTest, AFailingServiceTakesTheOfflinePathAtOnceAndKeepsTheFiveSeconds) {
    online::BackendTestServer server;
    server.Script("POST /game/builddata", {{500, "down"}});
    GameSceneHost game({.reachable = true, .gamesUrl = server.BaseUrl(), .language = app::Language::English});
    game.Start();
    // Looked up while the splash is still the active scene, and used only until its wait ends,
    // before the menu replaces it.
    Splash* splash = game.Find<Splash>();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return !splash->IsWaitingForRemoteValues(); }, 2));
    EXPECT_LT(GameTime(game), 2.0) << "the failure ends the wait";
    // The failure came before 2 s, so five more seconds reach past the 5.0 s checked next.
    ASSERT_TRUE(game.RunUntilScene(kMainMenu, 5));
    EXPECT_GE(GameTime(game), 5.0);
    EXPECT_EQ(game.probe.TextOf("Play_M button"), "Play") << "the built-in English table";
    EXPECT_TRUE(game.host.GetLog().Contains(engine::LogLevel::Warning, "the remote values failed"));
}

TEST(SplashTest, ASlowServiceIsWaitedForOnlyUpToTheBound) {
    online::BackendTestServer server;
    // The answer is held back 1500 ms while the splash may wait 1 s, so the wait is meant to run
    // out first.
    server.Script("POST /game/builddata", {{200, RemoteValues(), std::chrono::milliseconds(1500)}});
    GameSceneHost game(
        {.reachable = true, .gamesUrl = server.BaseUrl(), .language = app::Language::English, .remoteValuesWait = 1});
    game.Start();
    ASSERT_TRUE(game.RunUntilScene(kMainMenu, 6));
    EXPECT_TRUE(game.host.GetLog().Contains(engine::LogLevel::Warning, "no remote values after 1 s"));
    EXPECT_EQ(game.probe.TextOf("Play_M button"), "Play") << "the built-in table: the answer came too late";
    // The late answer changes nothing: the menu stays.
    game.RunUntil([&] { return false; }, 1);
    // The condition above never holds, so a full game second of frames has passed by now, time for
    // the late answer to arrive.
    EXPECT_EQ(game.ActiveScene(), kMainMenu);
}

} // namespace
} // namespace scenes
