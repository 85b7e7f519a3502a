/*
 * Keeps no on/off flag: the state is read from the off image, inverted, applied to a volume or the
 * time scale, and written back to the image. Whoever sets the look therefore also decides what the
 * next press does.
 */
#include "app/SpriteSwap.h"

#include "app/AudioManager.h"
#include "app/GameManager.h"
#include "engine/runtime/Runtime.h"

namespace app {

void SpriteSwap::ChangeSprite() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx("Tick");
    bool on = !IsOn();
    Apply(on);
    SetSprite(on);
}

void SpriteSwap::Apply(bool on) {
    AudioManager* audio = AudioManager::instance();
    switch (swapTypes) {
    case SwapTypes::Anim:
        // Off means normal speed, a time scale of 1, where the volumes go to 0.
        GetRuntime().GetTime().SetTimeScale(on ? GameManager::SPEEDUP_AMOUNT : 1.0f);
        break;
    case SwapTypes::SFX:
        if (audio) audio->sfxVolume(on ? 1.0f : 0.0f);
        break;
    case SwapTypes::BGM:
        if (audio) audio->bgmVolume(on ? 1.0f : 0.0f);
        break;
    }
}

void SpriteSwap::SetSprite(bool isOn) {
    if (offSprite) offSprite->SetEnabled(!isOn);
}

// Without an off image the toggle counts as on, so a press then applies the off state.
bool SpriteSwap::IsOn() const { return !(offSprite && offSprite->IsActiveAndEnabled()); }

} // namespace app
