/*
 * Runs the game's scenes for tests without a window: a headless surface, a test HTTP client,
 * recorded audio and a chosen network state, language and environment. The constructor fills the
 * scene context and registers the scenes, and Start() then launches the game. RunUntil() is the
 * loop behind the other waiting helpers, and its limits are in game seconds, not real ones. Typing
 * and screenshots act on whatever the last frame left on the screen.
 */
#include "scenes/testing/GameSceneHost.h"

#include "app/GameManager.h"
#include "core/Game.h"
#include "engine/device/Network.h"
#include "engine/testhost/ClassWideReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "match/GameViewController.h"
#include "online/Analytics.h"
#include "online/DynamicValues.h"
#include "online/WebConnector.h"
#include "scenes/GameScenes.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace scenes {
namespace {

// These listeners and the request queue belong to classes, not to a host, so they would outlive
// one test and reach into the next. The callback registered here empties them.
const engine::ClassWideResetRegistration resetGameScenes{
    "game scenes", [] {
        online::DynamicValues::onDynamicValuesInstanceCreated.Clear();
        online::DynamicValues::onAdMediatorDataArrived.Clear();
        online::DynamicValues::onDynamicValuesFetchFailed.Clear();
        online::WebConnector::ClearQueue();
        Game::UnSuscribeEventFromGame();
    }};

// An unanswered request fails after three real seconds. Plain HTTP is allowed to this machine
// only, which a local test server needs.
engine::HttpClientOptions TestClient() {
    engine::HttpClientOptions options;
    options.connectTimeout = std::chrono::milliseconds(3000);
    options.totalTimeout = std::chrono::milliseconds(3000);
    options.allowPlainHttpToLoopback = true;
    return options;
}

} // namespace

// The context keeps pointers to members and a callback holding `this`, so the host must stay at
// one address for its whole life.
GameSceneHost::GameSceneHost(GameSceneHostOptions options)
    : http(TestClient()), host({.randomSeed = options.randomSeed}),
      surface(engine::RenderSurface::CreateHeadless(options.width, options.height)), pump_(host.GetRuntime(), http),
      environment_(std::move(options.environment)) {
    ui.AttachSurface(surface.get());
    const bool reachable = options.reachable;
    // The probe is class-wide and may be called after `options` is gone, so it captures its own
    // copy of the flag.
    engine::Network::SetProbe([reachable] {
        return reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                         : engine::NetworkReachability::NotReachable;
    });
    context.http = &http;
    context.audio = &audio;
    context.dataFolder = data.Path();
    context.services.gamesUrl = options.gamesUrl;
    context.services.gameKey = "0123456789abcdef01234567";
    context.language = options.language;
    // An unset variable gives null, as getenv does. The returned text belongs to environment_ and
    // is valid while that entry stays unchanged.
    context.environment = [this](const char* name) -> const char* {
        const auto found = environment_.find(name);
        return found == environment_.end() ? nullptr : found->second.c_str();
    };
    // The surface's size is fixed at construction, so the scale is worked out once.
    const float scale =
        engine::ScreenFit::For(static_cast<float>(options.width), static_cast<float>(options.height)).scale;
    context.pixelsPerUnit = [scale] { return scale; };
    context.remoteValuesWait = options.remoteValuesWait;

    engine::Runtime& runtime = host.GetRuntime();
    // Comes after the context is filled in, since the list is made from it. Unless the real match
    // scene is asked for, that scene keeps its name but builds nothing, so a switch to it still
    // finds a scene.
    for (app::SceneEntry& scene : GameScenes::List(context)) {
        if (scene.name == GameManager::SCENE_GAME_KEY && !options.realMatchScene) scene.build = [](engine::Scene&) {};
        runtime.AddScene(scene.name, std::move(scene.build));
    }
}

// Detaches the surface before the members are destroyed, so the interface is not left pointing at
// a surface that is gone.
GameSceneHost::~GameSceneHost() { ui.AttachSurface(nullptr); }

void GameSceneHost::Start() { host.Start(); }

testing::AssertionResult GameSceneHost::StartToMainMenu() {
    Start();
    // Six seconds cover the splash's five when offline, with one to spare.
    return RunUntilScene(std::string(GameManager::SCENE_MAINMENU_KEY), 6);
}

// The condition is tested before the clock, so one that already holds runs no frame, and one met
// by the last frame still counts.
testing::AssertionResult GameSceneHost::RunUntil(const std::function<bool()>& condition, double maxGameSeconds) {
    const double end = host.GetRuntime().GetTime().GetTime() + maxGameSeconds;
    while (!condition()) {
        if (host.GetRuntime().GetTime().GetTime() > end)
            return testing::AssertionFailure()
                   << "the condition did not hold within " << maxGameSeconds << " game seconds\n"
                   << host.DescribeStall();
        host.RunFrame();
        // Answers arrive in real time. Waiting up to 2 ms while a request is pending keeps fast
        // frames from using up the game-time limit first.
        if (http.PendingCount() > 0) http.Wait(std::chrono::milliseconds(2));
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult GameSceneHost::RunUntilScene(const std::string& name, double maxGameSeconds) {
    testing::AssertionResult loaded = RunUntil([&] { return ActiveScene() == name; }, maxGameSeconds);
    if (!loaded) return loaded;
    // The scene's first frame: its labels are filled in.
    host.RunFrame();
    return testing::AssertionSuccess();
}

// Looks the screen up on each call, so callers get the current one after a scene change; without
// an open match it throws.
match::GameViewController& GameSceneHost::Screen() {
    match::GameViewController* screen = Find<match::GameViewController>();
    if (!screen) throw std::logic_error("no match screen is open");
    return *screen;
}

void GameSceneHost::RunGameSeconds(double seconds) {
    const double end = host.GetRuntime().GetTime().GetTime() + seconds;
    // The small tolerance avoids an extra frame when summed steps end just below the target, such
    // as 0.9999999999 for 1. The limit is one second longer, so the condition normally ends the
    // run.
    RunUntil([&] { return host.GetRuntime().GetTime().GetTime() >= end - 1e-9; }, seconds + 1);
}

testing::AssertionResult GameSceneHost::TypeInto(std::string_view path, std::string_view text) {
    testing::AssertionResult pressed = Click(path);
    if (!pressed) return pressed;
    // The focused field is class-wide, so this also catches a press that landed on something other
    // than a text field.
    engine::InputField* field = engine::InputField::Focused();
    if (!field) return testing::AssertionFailure() << "the press on " << path << " focused no field";
    // Whatever the field held gives way to the typed text.
    while (!field->GetText().empty()) field->EraseLastCharacter();
    host.Type(text);
    host.RunFrame();
    // Comes after the frame, so the field still has the focus while the typed text is taken in.
    field->DeactivateInputField();
    return testing::AssertionSuccess();
}

engine::Screenshot GameSceneHost::Shoot(const std::string& name) {
    // Draws the present state without running a frame, so the game clock does not move.
    ui.RenderNow();
    std::filesystem::create_directories(RONDA_SCREENSHOT_DIR);
    const std::string path = std::string(RONDA_SCREENSHOT_DIR) + "/" + name + ".png";
    EXPECT_TRUE(surface->SavePng(path));
    // Reads the picture back from the saved file, so pixel checks see exactly what was written to
    // disk.
    return *engine::Screenshot::Load(path);
}

} // namespace scenes
