/*
 * Starts the platform services in one private constructor, to which both public ones delegate,
 * then has Begin register the scenes, create GameManager and start the runtime. Each frame hands
 * the runtime the seconds since lastFrame_, and the destructor shuts the runtime down before the
 * members go.
 */
#include "app/ApplicationHost.h"

#include "engine/audio/OpenAlBackend.h"
#include "engine/render/VideoDriver.h"
#include "engine/storage/DataFolder.h"

#include <chrono>
#include <utility>

namespace app {
namespace {

// The preference has to be set before SdlSession is made, because SDL picks its video driver when
// video starts.
engine::SdlSession StartVideo(Display display) {
    if (display == Display::Headless) engine::VideoDriver::PreferHeadless();
    return engine::SdlSession();
}

std::unique_ptr<engine::RenderSurface> OpenSurface(const ApplicationHostOptions& options) {
    if (engine::VideoDriver::IsHeadless()) return engine::RenderSurface::CreateHeadless(options.width, options.height);
    return engine::RenderSurface::OpenWindow(options.windowTitle, options.width, options.height);
}

std::filesystem::path DataFolderOf(const ApplicationHostOptions& options) {
    return options.dataFolder.empty() ? engine::DataFolder::UserFolder() : options.dataFolder;
}

} // namespace

// Members are initialised in declaration order, not in the order written here, so sdl_ must stay
// declared before surface_, and runtime_ before whatever takes it.
ApplicationHost::ApplicationHost(const ApplicationHostOptions& options)
    : sdl_(StartVideo(options.display)), surface_(OpenSurface(options)), audio_(engine::OpenAlBackend::OpenOrSilent()),
      preferences_(DataFolderOf(options)),
      runtime_({.clock = options.clock, .randomSeed = options.randomSeed, .rendering = true}), quitHandler_(runtime_),
      windowEvents_(runtime_, *surface_), ui_(runtime_), httpPump_(runtime_, http_) {
    ui_.AttachSurface(surface_.get());
}

ApplicationHost::ApplicationHost(SceneList scenes, const std::string& firstScene, ApplicationHostOptions options)
    : ApplicationHost(options) {
    // The delegated constructor has finished by now, so if Begin throws, the destructor still runs
    // and shuts the runtime down.
    Begin(std::move(scenes), firstScene);
}

ApplicationHost::ApplicationHost(const SceneListMaker& makeScenes, const std::string& firstScene,
                                 ApplicationHostOptions options)
    : ApplicationHost(options) {
    // gameManager_ is still null while makeScenes runs; Begin sets it afterwards.
    Begin(makeScenes(*this), firstScene);
}

void ApplicationHost::Begin(SceneList scenes, const std::string& firstScene) {
    for (SceneEntry& scene : scenes) runtime_.AddScene(std::move(scene.name), std::move(scene.build));
    runtime_.SetFirstScene(firstScene);
    // The application object wakes before the first scene is built, so the
    // first-run settings and the time scale are in place for it.
    gameManager_ = &runtime_.GetPersistentScene().CreateObject("GameManager").AddComponent<GameManager>();
    // Taken before Start, so the first frame's length includes the time Start takes.
    lastFrame_ = runtime_.GetClock().UtcNow();
    runtime_.Start();
}

ApplicationHost::~ApplicationHost() { runtime_.Shutdown(); }

void ApplicationHost::Run() {
    while (!runtime_.IsQuitRequested()) RunFrame();
    runtime_.Shutdown();
}

void ApplicationHost::RunFrame() {
    const engine::TimePoint now = runtime_.GetClock().UtcNow();
    const double seconds = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    runtime_.RunFrame(seconds);
}

} // namespace app
