/*
 * Forwards an effect name to whichever sound manager exists at the call.
 */
#include "scenes/Sound.h"

#include "app/AudioManager.h"

namespace scenes {

void ForcePlaySfx(std::string_view name) {
    if (app::AudioManager* audio = app::AudioManager::instance()) audio->ForcePlaySfx(name);
}

} // namespace scenes
