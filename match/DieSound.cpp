/*
 * Gives the "Die" effect a fresh pitch and volume and then starts it, or does nothing when the
 * setting is below 1 or either manager is absent.
 */
#include "match/DieSound.h"

#include "app/AudioManager.h"
#include "app/GameManager.h"

namespace match {

void DieSound::Play(engine::Random& random) {
    GameManager* game = GameManager::instance();
    if (!game || game->GetSFXVolumeValue() < 1) return;
    app::AudioManager* audio = app::AudioManager::instance();
    if (!audio) return;
    if (engine::AudioSource* die = audio->GetSfx("Die")) {
        die->SetPitch(random.Range(kMinPitch, kMaxPitch));
        die->SetVolume(random.Range(kMinVolume, kMaxVolume));
    }
    audio->PlaySfx("Die");
}

} // namespace match
