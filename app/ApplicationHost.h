#pragma once
// The application host that the game's main and the tests share. It starts
// and owns the platform services and installs them, in this order: the
// rules engine's log bridge, SDL's video, the surface a frame is drawn into
// (a window, or the headless surface on SDL's headless driver), the audio
// backend (OpenAL, silent without a device), the preference file in the
// data folder, the HTTP client, the runtime with the scene build list, the
// quit handler, the window's events, the interface toolkit drawing through
// the frame renderer, the HTTP pump and the application object
// (GameManager, kept across scene loads). It then loads the first scene.
// Run plays frames of the real time that passed on the clock until a quit is
// asked for. On destruction the runtime shuts down first, with every service
// still there, and the rest goes in the reverse order.

#include "app/CoreLogBridge.h"
#include "app/GameManager.h"
#include "app/PreferenceStoreInstallation.h"
#include "app/QuitHandlerInstallation.h"
#include "engine/audio/AudioBackend.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpFramePump.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/SdlSession.h"
#include "engine/render/WindowEvents.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiSystem.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {

// One scene of the build list, in list order.
struct SceneEntry {
    std::string name;
    engine::Runtime::SceneBuilder build;
};
using SceneList = std::vector<SceneEntry>;

enum class Display {
    // A window; the headless surface when SDL runs on its headless driver.
    Window,
    // The headless surface on the headless driver (unless SDL_VIDEODRIVER
    // names another): no display is needed.
    Headless,
};

struct ApplicationHostOptions {
    Display display = Display::Window;
    std::string windowTitle = "Ronda";
    // The window's size, in window coordinates; the headless surface's in pixels.
    int width = 540;
    int height = 960;
    // Where the preference file lives; the user's data folder when empty.
    std::filesystem::path dataFolder = {};
    // The wall clock, which also times the frames; the system's when null.
    // Not owned.
    engine::Clock* clock = nullptr;
    std::uint32_t randomSeed = 5489u;
};

class ApplicationHost {
public:
    // The scene list of scenes that use the host's own services (its HTTP
    // client, sound backend, surface), made once they are there.
    using SceneListMaker = std::function<SceneList(ApplicationHost& host)>;

    // Throws what a service throws when it cannot start (no video, no data
    // folder, a scene name not in the list); whatever had started is undone.
    ApplicationHost(SceneList scenes, const std::string& firstScene, ApplicationHostOptions options = {});
    ApplicationHost(const SceneListMaker& makeScenes, const std::string& firstScene,
                    ApplicationHostOptions options = {});
    ~ApplicationHost();
    ApplicationHost(const ApplicationHost&) = delete;
    ApplicationHost& operator=(const ApplicationHost&) = delete;

    // Runs frames until a quit is asked for (the window closed, or
    // engine::ApplicationQuit::Request), then shuts the runtime down: every
    // component hears of the quit and every scene is torn down.
    void Run();
    // One frame of the real time since the previous one (or since the host
    // started).
    void RunFrame();

    engine::Runtime& GetRuntime() { return runtime_; }
    engine::RenderSurface& GetSurface() { return *surface_; }
    engine::AudioBackend& GetAudio() { return *audio_; }
    engine::HttpClient& GetHttp() { return http_; }
    GameManager& GetGameManager() { return *gameManager_; }

private:
    // The services, without scenes.
    explicit ApplicationHost(const ApplicationHostOptions& options);
    // The scene list, the application object, then the first scene.
    void Begin(SceneList scenes, const std::string& firstScene);

    CoreLogBridge coreLog_;
    engine::SdlSession sdl_;
    std::unique_ptr<engine::RenderSurface> surface_;
    std::unique_ptr<engine::AudioBackend> audio_;
    PreferenceStoreInstallation preferences_;
    engine::HttpClient http_;
    engine::Runtime runtime_;
    QuitHandlerInstallation quitHandler_;
    engine::WindowEvents windowEvents_;
    engine::UiSystem ui_;
    engine::HttpFramePump httpPump_;
    GameManager* gameManager_ = nullptr;
    engine::TimePoint lastFrame_;
};

} // namespace app
