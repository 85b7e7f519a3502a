#pragma once
// Test helper: a headless screen at the reference size holding what the
// match dialogs stand on (the pop-up manager, the English texts, the widget
// factory and the dialogs' parts) and a probe that presses their buttons.

#include "app/BuiltInLanguageTables.h"
#include "app/GamePictures.h"
#include "app/LocalizationManager.h"
#include "app/WidgetFactory.h"
#include "app/testing/ScreenshotScene.h"
#include "engine/testhost/InterfaceProbe.h"
#include "popups/DialogParts.h"
#include "popups/PopUpManager.h"

namespace popups::testing {

class DialogTestScene {
public:
    DialogTestScene() {
        engine::SceneObject& managers = scene.host.GetRuntime().CreateObject("Managers");
        managers.AddComponent<PopUpManager>();
        managers.AddComponent<app::LocalizationManager>(
            app::LocalizationManagerOptions{.gameLanguage = app::Language::English,
                                            .localizationSettings = {app::BuiltInLanguageTables::Load(assets)}});
    }

    static PopUpManager& manager() { return *PopUpManager::instance(); }

    app::ScreenshotScene scene{1080, 1920};
    const engine::Resources assets{engine::Resources::DefaultAssetsFolder()};
    app::GamePictures pictures{assets, scene.fit.scale};
    app::WidgetFactory widgets{scene.host.GetRuntime(), pictures};
    DialogParts parts{widgets, pictures};
    engine::InterfaceProbe probe{scene.host, scene.ui};
};

} // namespace popups::testing
