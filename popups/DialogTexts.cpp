/*
 * Small lookups for filling dialogs, which still work when the localization or audio manager is
 * missing: a text falls back to its key and a sound is skipped.
 */
#include "popups/DialogTexts.h"

#include "app/AudioManager.h"
#include "app/LocalizationManager.h"
#include "core/Player.h"
#include "core/Tiles/Tile.h"

#include <algorithm>

namespace popups::dialog {

std::string Localized(std::string_view key) {
    const app::LocalizationManager* localization = app::LocalizationManager::Instance();
    return localization != nullptr ? localization->GetLocalizedValue(key) : std::string(key);
}

void Play(std::string_view sound) {
    if (app::AudioManager* audio = app::AudioManager::instance()) audio->PlaySfx(sound);
}

std::string TitleOf(const Tile& tile) {
    std::string title = tile.GetTitleId();
    // Removes every double quote in the title, not just an outer pair.
    std::erase(title, '"');
    return title;
}

engine::Color ColorOf(const Player& player) {
    const RgbaColor color = player.GetPlayerColor();
    return engine::Color(color.r, color.g, color.b, color.a);
}

} // namespace popups::dialog
