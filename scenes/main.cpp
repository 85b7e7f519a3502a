// ronda: the game, in a window, from its start-up scene. Its settings (the
// online services' addresses and credential) come from the user's
// configuration folder and the environment; its data (preferences, the
// session token when the desktop has no secret store, the analytics records,
// the energy file) from the user's data folder.
#include "app/ApplicationHost.h"
#include "engine/device/DeviceIdentifier.h"
#include "engine/log/Log.h"
#include "engine/sdk/JsonLinesAnalyticsSdk.h"
#include "engine/secrets/UserSecretStore.h"
#include "engine/settings/ServiceSettings.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameScenes.h"

#include <exception>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr const char* kAnalyticsFile = "analytics.jsonl";

int Run() {
    const engine::DataFolder data(engine::DataFolder::UserFolder());
    const std::unique_ptr<engine::SecretStore> tokens = engine::OpenUserSecretStore(data);
    engine::JsonLinesAnalyticsSdk analytics(data.File(kAnalyticsFile));
    scenes::GameSceneContext context;
    context.dataFolder = data.Path();
    context.services = engine::ServiceSettings::LoadForUser();
    context.tokens = tokens.get();
    context.analytics = &analytics;
    context.deviceId = engine::DeviceIdentifier(data).Get();

    app::ApplicationHost host(
        [&context](app::ApplicationHost& made) {
            context.http = &made.GetHttp();
            context.audio = &made.GetAudio();
            engine::RenderSurface& surface = made.GetSurface();
            context.pixelsPerUnit = [&surface] {
                return engine::ScreenFit::For(static_cast<float>(surface.Width()), static_cast<float>(surface.Height()))
                    .scale;
            };
            return scenes::GameScenes::List(context);
        },
        scenes::GameScenes::kFirstScene, {.dataFolder = data.Path(), .randomSeed = std::random_device{}()});
    host.Run();
    return 0;
}

} // namespace

int main() {
    try {
        return Run();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("ronda stopped: ") + error.what());
    } catch (...) {
        engine::Log::Error("ronda stopped by an unknown exception");
    }
    return 1;
}
