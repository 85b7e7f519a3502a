/*
 * Fills the text component beside it once with the value of Key, asking whichever localization
 * instance exists at that moment.
 */
#include "app/LocalizedText.h"

#include "app/LocalizationManager.h"
#include "engine/log/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Text.h"

namespace app {

void LocalizedText::Start() {
    engine::Text* text = GetObject().GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Error(Describe() + " has no text to show the key \"" + Key + "\" in");
        return;
    }
    // Without a localization every key counts as missing.
    const LocalizationManager* localization = LocalizationManager::Instance();
    // With no instance, the key "Start_M" shows as "Missing_KeyStart_M", so the label still tells
    // which key it wanted.
    text->SetText(localization ? localization->GetLocalizedValue(Key)
                               : std::string(LocalizationManager::kMissingKeyMarker) + Key);
}

} // namespace app
