/*
 * Assembles the long-lived services under one persistent parent and passes each the parts of the
 * scene context it needs. The localization is made first and the application object is found or
 * made next, then the two are joined by a lookup function as soon as a language table is loaded.
 * The remaining services follow, and those whose host parts are absent are either left out or
 * given empty settings.
 */
#include "scenes/ServiceObjects.h"

#include "app/AudioManager.h"
#include "app/BuiltInLanguageTables.h"
#include "app/EnergyManager.h"
#include "app/GameManager.h"
#include "app/GameSounds.h"
#include "app/LocalizationManager.h"
#include "engine/device/AppInfo.h"
#include "online/AnalyticsManager.h"
#include "online/DynamicValues.h"
#include "online/DynamicValuesLanguageSource.h"
#include "online/KestroManager.h"
#include "online/LoginManager.h"
#include "online/WebConnector.h"

#include <string>

namespace scenes {
namespace {

// Holds no state: it asks the remote values of the moment.
const online::DynamicValuesLanguageSource remoteLanguageTables;

} // namespace

engine::SceneObject& ServiceObjects::Build(engine::Runtime& runtime, const GameSceneContext& context) {
    engine::SceneObject& services = runtime.CreateObject("Services");
    services.MarkPersistent();
    // Creates a named child of the persistent parent, so the child is kept across scene loads
    // along with it.
    auto service = [&](const std::string& name) -> engine::SceneObject& {
        return runtime.CreateObject(name, &services);
    };

    // The remote source is passed by address, which is valid for the whole run because the object
    // has static storage. A local object would be gone once Build returns.
    app::LocalizationManager& localization = service("LocalizationManager")
        .AddComponent<app::LocalizationManager>(app::LocalizationManagerOptions{
            .gameLanguage = context.language,
            .localizationSettings = {app::BuiltInLanguageTables::Load(context.resources)},
            .remote = &remoteLanguageTables,
            .environment = context.environment});
    // The application object may have woken before the language was known:
    // its first-run player name waits for the language table.
    GameManager* manager = GameManager::instance();
    if (!manager) manager = &service("GameManager").AddComponent<GameManager>();
    // The pointer is captured by value because this function may run from the load event, after
    // Build and its local variables are gone.
    auto giveLocalizer = [manager] {
        manager->SetLocalizer([](std::string_view key) {
            // The localization is looked up again at each request instead of being captured, so
            // the function holds no pointer to a removed object. With none present, the key itself
            // is returned as the text.
            app::LocalizationManager* current = app::LocalizationManager::Instance();
            return current ? current->GetLocalizedValue(key) : std::string(key);
        });
    };
    // A table that is already loaded is used now; otherwise the load event hands the function over
    // later.
    if (localization.isReady())
        giveLocalizer();
    else
        localization.onLanguageLoaded.Subscribe(manager, giveLocalizer);
    // Without an audio device no sound manager exists, and the menus' effect calls then do
    // nothing.
    if (context.audio)
        service("AudioManager")
            .AddComponent<app::AudioManager>(*context.audio, app::GameSounds::Effects(context.resources),
                                             app::GameSounds::Music(context.resources));
    service("EnergyManager")
        .AddComponent<app::EnergyManager>(context.dataFolder, std::string(engine::AppInfo::Version()));
    service("WebConnector").AddComponent<online::WebConnector>(context.http);
    // Without an HTTP client the base address is withheld even if the settings contain one. A
    // missing game key becomes an empty string here and for the backend manager below.
    service("DynamicValues")
        .AddComponent<online::DynamicValues>(
            online::DynamicValuesOptions{.baseUrl = context.http ? context.services.gamesUrl : std::nullopt,
                                         .defaultGameId = context.services.gameKey.value_or(""),
                                         .bundleIdentifier = std::string(engine::AppInfo::BundleIdentifier()),
                                         .buildNumber = std::string(engine::AppInfo::Version())});
    service("KestroManager")
        .AddComponent<online::KestroManager>(
            online::KestroManagerOptions{.http = context.http,
                                         .tokens = context.tokens,
                                         .settings = context.services,
                                         .gameId = context.services.gameKey.value_or("")});
    service("LoginManager")
        .AddComponent<online::LoginManager>(
            online::LoginManagerOptions{.brandSite = context.services.brandSiteSpanish});
    service("AnalyticsManager")
        .AddComponent<online::AnalyticsManager>(
            online::AnalyticsManagerOptions{.sdk = context.analytics, .deviceId = context.deviceId});
    return services;
}

} // namespace scenes
