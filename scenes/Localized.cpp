/*
 * Asks the localization manager anew at each call, so a returned text does not follow later
 * language changes.
 */
#include "scenes/Localized.h"

#include "app/LocalizationManager.h"

namespace scenes {

std::string Localized(std::string_view key) {
    const app::LocalizationManager* localization = app::LocalizationManager::Instance();
    return localization ? localization->GetLocalizedValue(key) : std::string(key);
}

} // namespace scenes
