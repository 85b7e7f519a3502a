/*
 * Chooses between an online and an offline way to the main menu. Awake starts one of them, and
 * Update moves the online one to the offline one when the wait runs out. Both end by loading the
 * language table and opening the menu from its load event. The flags make each change of path
 * happen once, however many events arrive.
 */
#include "scenes/Splash.h"

#include "app/GameManager.h"
#include "app/LocalizationManager.h"
#include "engine/device/Network.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Preferences.h"
#include "online/DynamicValues.h"

#include <cstdio>

namespace scenes {

void Splash::Awake() {
    engine::Preferences::Current().Save();
    // The minimum showing counts from the wake on either path, so a failed
    // online wait does not add five more seconds.
    trackSplashTime = true;
    if (engine::Network::Reachability() == engine::NetworkReachability::NotReachable) {
        GoOffline();
        return;
    }
    // The flag and both subscriptions come before Init, so an answer raised during that call is
    // not lost.
    waitingOnline_ = true;
    connections_.Listen(online::DynamicValues::onDynamicValuesInstanceCreated, [this] { OnMediatorDataArrived(); });
    connections_.Listen(online::DynamicValues::onDynamicValuesFetchFailed, [this] {
        if (!waitingOnline_) return;
        engine::Log::Warning("Splash: the remote values failed; going on with the built-in texts");
        GoOffline();
    });
    online::DynamicValues::Init();
}

void Splash::Update() {
    if (trackSplashTime) splashtime += GetRuntime().GetTime().GetDeltaTime();
    if (!waitingOnline_) return;
    // The wait counts unscaled time, so a changed game speed does not stretch it, while the
    // showing time above follows the game clock.
    waitedOnline_ += GetRuntime().GetTime().GetUnscaledDeltaTime();
    if (waitedOnline_ < remoteValuesWait_) return;
    char line[120];
    std::snprintf(line, sizeof line, "Splash: no remote values after %.0f s; going on with the built-in texts",
                  remoteValuesWait_);
    engine::Log::Warning(line);
    GoOffline();
}

void Splash::OnMediatorDataArrived() {
    // Values that arrive after the wait was given up are ignored, as the offline path is already
    // under way.
    if (!waitingOnline_) return;
    waitingOnline_ = false;
    app::LocalizationManager* localization = app::LocalizationManager::Instance();
    if (!localization) {
        CargarMainMenu();
        return;
    }
    localization->StartUp();
    // Subscribed before loading, so a table that loads at once still opens the menu.
    connections_.Listen(localization->onLanguageLoaded, [this] { CargarMainMenu(); });
    localization->LoadLocalization();
}

// Also taken when the online wait fails: the cached remote values (or none)
// stand, and the localization falls back to its built-in tables.
void Splash::GoOffline() {
    if (offline_) return;
    offline_ = true;
    waitingOnline_ = false;
    online::DynamicValues::Init();
    app::LocalizationManager* localization = app::LocalizationManager::Instance();
    if (!localization) {
        DelayedTravel();
        return;
    }
    localization->StartUp();
    connections_.Listen(localization->onLanguageLoaded, [this] { DelayedTravel(); });
    localization->LoadLocalization();
}

void Splash::DelayedTravel() {
    if (splashtime >= kOfflineSeconds) {
        CargarMainMenu();
        return;
    }
    // A repeated language event must not queue a second timer. With 2 s shown, the first one waits
    // 3 s.
    if (IsInvoking("CargarMainMenu")) return;
    Invoke("CargarMainMenu", kOfflineSeconds - splashtime, [this] { CargarMainMenu(); });
}

void Splash::CargarMainMenu() {
    if (leaving_) return;
    leaving_ = true;
    connections_.Clear();
    GetRuntime().LoadScene(GameManager::SCENE_MAINMENU_KEY);
}

} // namespace scenes
