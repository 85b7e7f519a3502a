#pragma once
// Test helper: the game's scene list on the test host, headless, with the
// real toolkit, renderer, sound manager (a recording backend), Box2D and
// HTTP client (pumped each frame; plain http to 127.0.0.1 allowed) and a
// fresh data folder. Unless asked for the real one, the "InGame" scene is a
// stand-in that only holds the match the set-up or the continue made. Presses go through the interface probe; Shoot
// writes the frame to the build tree's screenshots folder (RONDA_SCREENSHOT_DIR).
//
//     GameSceneHost game({.reachable = false});
//     game.Start();
//     EXPECT_TRUE(game.RunUntilScene("MainMenu", 6));
//     EXPECT_TRUE(game.Click("Play_M button"));

#include "app/Language.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpFramePump.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/testing/TemporaryFolder.h"
#include "engine/testhost/InterfaceProbe.h"
#include "engine/testhost/TestHost.h"
#include "engine/ui/UiSystem.h"
#include "scenes/GameSceneContext.h"
#include "scenes/testing/PlayedScreen.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace scenes {

struct GameSceneHostOptions {
    int width = 1080;
    int height = 1920;
    // Network reachability as the device reports it.
    bool reachable = false;
    // The games service; none: the remote values are never fetched.
    std::optional<std::string> gamesUrl{};
    app::Language language = app::Language::Spanish;
    // The process environment the device language is read from.
    std::map<std::string, std::string> environment{};
    float remoteValuesWait = 8;
    std::uint32_t randomSeed = 1;
    bool realMatchScene = false;
};

class GameSceneHost : public PlayedScreen {
public:
    explicit GameSceneHost(GameSceneHostOptions options = {});
    ~GameSceneHost();

    // Loads the first scene ("Splash").
    void Start();
    // From launch to the main menu offline (the five game seconds).
    testing::AssertionResult StartToMainMenu();

    // Frames (each followed by a short wait on the HTTP client while a
    // request is out) until the scene is active and its first frame ran.
    testing::AssertionResult RunUntilScene(const std::string& name, double maxGameSeconds);
    testing::AssertionResult RunUntil(const std::function<bool()>& condition, double maxGameSeconds) override;
    void RunGameSeconds(double seconds);
    testing::AssertionResult Click(std::string_view path) { return probe.Click(path); }
    engine::InterfaceProbe& Probe() override { return probe; }
    // The open real match scene's screen.
    match::GameViewController& Screen() override;
    // Types into the field at `path` after pressing it, then leaves it.
    testing::AssertionResult TypeInto(std::string_view path, std::string_view text);
    engine::Screenshot Shoot(const std::string& name);

    engine::Runtime& GetRuntime() { return host.GetRuntime(); }
    const std::string& ActiveScene() { return host.GetRuntime().GetActiveSceneName(); }
    template <typename T>
    T* Find() {
        return host.GetRuntime().FindObjectOfType<T>();
    }

    // The data folder, the sound backend and the HTTP client outlive the
    // runtime, whose quit still writes and plays.
    engine::TemporaryFolder data;
    engine::RecordingAudioBackend audio;
    engine::HttpClient http;
    engine::TestHost host;
    std::unique_ptr<engine::RenderSurface> surface;
    engine::UiSystem ui{host.GetRuntime()};
    engine::InterfaceProbe probe{host, ui};
    GameSceneContext context;

private:
    engine::HttpFramePump pump_;
    std::map<std::string, std::string> environment_;
};

} // namespace scenes
