/*
 * Runs the real host on a manual clock and a temporary data folder, and checks start-up, frames,
 * quitting and clean-up from the outside. The fixture's Open builds a host with a probe scene and
 * an empty one; the probe writes what it saw into the fixture's Seen, which can still be read once
 * the scene is gone. Most checks drive the host by pushing SDL events or advancing the clock, then
 * running a frame. Class-wide engine state is reset before and after each test, so a host must be
 * gone before the fixture is.
 */
#include "app/ApplicationHost.h"

#include "app/ShippedDocuments.h"
#include "app/TerminalMatchScene.h"
#include "core/CoreLog.h"
#include "engine/device/ApplicationQuit.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Screenshot.h"
#include "engine/runtime/ManualClock.h"
#include "engine/storage/JsonFilePreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/testing/TemporaryFolder.h"
#include "engine/testhost/ClassWideReset.h"
#include "engine/testhost/EngineResets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace app {
namespace {

using engine::LogLevel;

// What the test scene's probe saw, kept outside the scene that goes at quit.
struct Seen {
    bool backKeyDown = false;
    bool quit = false;
};

// Notes the back key and the quit; at the quit it stores a preference, as
// the game's own components will.
class Probe : public engine::Component {
public:
    // Keeps a reference, so the Seen passed in must outlive the scene, including its shutdown.
    explicit Probe(Seen& seen) : seen_(seen) {}
    void Update() override {
        if (GetRuntime().GetInput().GetBackKeyDown()) seen_.backKeyDown = true;
    }
    void OnApplicationQuit() override {
        seen_.quit = true;
        // Works only while the host's preference store is still installed, which makes the saved
        // value evidence of the shutdown order.
        engine::Preferences::Current().SetInt("QuitSeen", 1);
    }

private:
    Seen& seen_;
};

constexpr engine::Pixel kOrange{255, 128, 0, 255};
constexpr engine::Pixel kBlack{0, 0, 0, 255};

// The test scene: the probe, and an orange square of 400 canvas units at the
// centre of a screen canvas. A second, empty scene to load.
class ApplicationHostTest : public ::testing::Test {
protected:
    ApplicationHostTest() {
        engine::RegisterEngineResets();
        // Comes after the registration, so that the engine's resets take part in this first pass
        // too.
        engine::ClassWideReset::ResetAll();
    }
    ~ApplicationHostTest() override { engine::ClassWideReset::ResetAll(); }

    std::unique_ptr<ApplicationHost> Open() {
        SceneList scenes{{"Test", [this](engine::Scene& scene) { BuildTestScene(scene); }},
                         {"Other", [](engine::Scene&) {}}};
        // The display is left at Window, so the surface is headless only when SDL itself runs on
        // its headless driver. The host keeps a pointer to the fixture's clock.
        auto host = std::make_unique<ApplicationHost>(
            std::move(scenes), "Test", ApplicationHostOptions{.dataFolder = data.Path(), .clock = &clock});
        // Drops whatever start-up queued, so that the next frame sees just the events a test
        // pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return host;
    }

    void BuildTestScene(engine::Scene& scene) {
        scene.CreateObject("probe").AddComponent<Probe>(seen);
        engine::SceneObject& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<engine::Canvas>();
        // Made as a child of the canvas, since an interface image is drawn through the canvas
        // above it.
        engine::SceneObject& square = scene.GetRuntime().CreateObject("square", &canvas);
        square.AddComponent<engine::RectTransform>().SetSizeDelta({400, 400});
        square.AddComponent<engine::Image>().color = engine::Color::FromBytes(kOrange.r, kOrange.g, kOrange.b);
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    nlohmann::json SavedPreferences() const {
        // Reads the file itself rather than Preferences, so it shows what reached the disk.
        std::ifstream file(data.Path() / engine::JsonFilePreferenceStore::kDefaultFileName);
        return nlohmann::json::parse(file);
    }

    engine::TemporaryFolder data;
    engine::ManualClock clock;
    engine::LogCapture log;
    Seen seen;
};

// Both events are queued before Run, so one frame takes them in. The quit request does not cut
// that frame short: the probe's Update still sees the key, and Run tests for the quit before a
// second frame, which leaves the count at 1.
TEST_F(ApplicationHostTest, AKeyFromTheWindowReachesTheSceneAndClosingTheWindowEndsTheLoop) {
    auto host = Open();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);

    host->Run();

    EXPECT_TRUE(seen.backKeyDown);
    EXPECT_EQ(host->GetRuntime().GetTime().GetFrameCount(), 1);
    EXPECT_TRUE(seen.quit) << "the runtime was shut down after the loop";
}

TEST_F(ApplicationHostTest, AFrameOfTheSceneIsDrawnIntoTheHeadlessSurface) {
    auto host = Open();
    host->RunFrame();
    const std::string path = ::testing::TempDir() + "application_host_frame.png";
    ASSERT_TRUE(host->GetSurface().SavePng(path));
    const std::optional<engine::Screenshot> shot = engine::Screenshot::Load(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 540);
    ASSERT_EQ(shot->Height(), 960);
    // The reference canvas is fitted at half size: the square covers 200 pixels.
    EXPECT_EQ(shot->At(270, 480), kOrange);
    // The square spans x 170 to 370 and y 380 to 580 around the centre (270, 480). The point (360,
    // 390) lies 10 pixels inside its corner, while (380, 480) below lies 10 pixels outside its
    // right edge.
    EXPECT_EQ(shot->At(270 + 90, 480 - 90), kOrange);
    EXPECT_EQ(shot->At(270 + 110, 480), kBlack);
    EXPECT_EQ(shot->At(5, 5), kBlack);
}

TEST_F(ApplicationHostTest, FramesLastWhatPassedOnTheClockAtTheApplicationsTimeScale) {
    auto host = Open();
    const engine::Time& time = host->GetRuntime().GetTime();
    // The manual clock stood still during start-up, so the frame lasts exactly this step: 0.1 s
    // unscaled, and 0.1 x 1.5 = 0.15 s scaled.
    clock.AdvanceSeconds(0.1);
    host->RunFrame();
    EXPECT_FLOAT_EQ(time.GetUnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(time.GetDeltaTime(), 0.15f) << "GameManager's time scale 1.5";
    host->RunFrame();
    EXPECT_FLOAT_EQ(time.GetUnscaledDeltaTime(), 0.0f) << "the clock stood still";
}

TEST_F(ApplicationHostTest, PreferencesAreWrittenToTheDataFolderAndReadBackByTheNextStart) {
    {
        // The inner block destroys the first host before the file is read and before a second host
        // opens the same folder.
        auto host = Open();
        host->GetGameManager().SetSFXVolumeValue(0);
        host->RunFrame();
    }
    const nlohmann::json saved = SavedPreferences();
    // This test never sets the music volume, so the 1 comes from the first-run settings.
    EXPECT_EQ(saved.at("BGMVolume"), 1);
    EXPECT_EQ(saved.at("SFXVolume"), 0);
    EXPECT_FLOAT_EQ(saved.at("PlayerTranslateSpeed").get<float>(), 0.1f);
    EXPECT_EQ(saved.at("QuitSeen"), 1) << "written at quit, before the file was closed";

    auto next = Open();
    // Had the second start applied the first-run settings again, the stored 0 would have been
    // overwritten.
    EXPECT_EQ(next->GetGameManager().GetSFXVolumeValue(), 0) << "a stored value is not a first run";
    EXPECT_EQ(engine::Preferences::Current().GetInt("QuitSeen"), 1);
}

TEST_F(ApplicationHostTest, TheRulesEnginesLogLinesReachTheEngineLogWhileTheHostLives) {
    auto host = Open();
    CoreLog::Info("IA On start turn before move");
    CoreLog::Warning("Ana has negative cash");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "IA On start turn before move"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Ana has negative cash"));

    // The capture belongs to the fixture and goes on listening, so a missing line means that the
    // bridge is gone, not the listener.
    host.reset();
    CoreLog::Info("after the host");
    EXPECT_FALSE(log.Contains(LogLevel::Info, "after the host"));
}

TEST_F(ApplicationHostTest, TheApplicationObjectIsTheSingleInstanceAcrossSceneLoads) {
    auto host = Open();
    EXPECT_EQ(GameManager::instance(), &host->GetGameManager());
    EXPECT_EQ(host->GetRuntime().GetTime().GetTimeScale(), GameManager::SPEEDUP_AMOUNT);
    host->GetRuntime().LoadScene("Other");
    // The load is given one frame to take effect before the active scene is checked.
    host->RunFrame();
    EXPECT_EQ(host->GetRuntime().GetActiveSceneName(), "Other");
    EXPECT_EQ(GameManager::instance(), &host->GetGameManager());

    host.reset();
    EXPECT_EQ(GameManager::instance(), nullptr);
}

TEST_F(ApplicationHostTest, AHostThatCannotStartUndoesWhatItHadInstalled) {
    // No scene is called "Nowhere", so the constructor throws once the services are already
    // installed. The checks below look at global state, as there is no host object left to ask.
    EXPECT_THROW(ApplicationHost({{"Test", [](engine::Scene&) {}}}, "Nowhere", {.dataFolder = data.Path()}),
                 std::invalid_argument);
    CoreLog::Info("no sink");
    EXPECT_FALSE(log.Contains(LogLevel::Info, "no sink"));
    // A null cast means that the current store is not the file-backed one the host had put in
    // place.
    EXPECT_EQ(dynamic_cast<engine::JsonFilePreferenceStore*>(&engine::Preferences::Current()), nullptr);
    EXPECT_EQ(GameManager::instance(), nullptr);
    engine::ApplicationQuit::Request(); // no handler left to call into the gone runtime
}

TEST_F(ApplicationHostTest, AListMadeFromTheHostBuildsItsFirstSceneWithTheHostsServices) {
    engine::HttpClient* seenHttp = nullptr;
    engine::AudioBackend* seenAudio = nullptr;
    ApplicationHost host(
        [&](ApplicationHost& made) {
            // Capturing made by reference binds to the host itself, so the builder can use it
            // after this function has returned. The services are noted when the scene is built,
            // not when the list is made.
            return SceneList{{"Test", [&made, &seenHttp, &seenAudio](engine::Scene&) {
                                  seenHttp = &made.GetHttp();
                                  seenAudio = &made.GetAudio();
                              }}};
        },
        "Test", {.display = Display::Headless, .dataFolder = data.Path(), .clock = &clock});
    EXPECT_EQ(host.GetRuntime().GetActiveSceneName(), "Test");
    EXPECT_EQ(seenHttp, &host.GetHttp());
    EXPECT_EQ(seenAudio, &host.GetAudio());
}

TEST_F(ApplicationHostTest, TheTerminalMatchScenePlaysOneSeededMatchAndQuits) {
    // The documents and the output stream are declared before the host, so they outlive the scene
    // builder that refers to them.
    const ShippedDocuments documents = ShippedDocuments::Default();
    std::ostringstream out;
    const std::string name(TerminalMatchScene::kSceneName);
    ApplicationHost host({{name, [&](engine::Scene& scene) { TerminalMatchScene::Build(scene, out, 7, documents); }}},
                         name, {.display = Display::Headless, .dataFolder = data.Path(), .clock = &clock});
    host.Run();
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(out.str().rfind("Seed 7\nMatch starts with 3 players\n", 0), 0u);
    EXPECT_NE(out.str().find("\nWinner: "), std::string::npos);
    EXPECT_EQ(host.GetRuntime().GetTime().GetFrameCount(), 1);
}

} // namespace
} // namespace app
