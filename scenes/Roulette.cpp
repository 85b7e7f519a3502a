/*
 * Spins a physics wheel to draw the order and shows the face made for the number of players.
 * SpinRoulette pushes the wheel once, FixedUpdate then brakes it and times the ticking sound, and
 * HideAll fades the faces and readies the wheel for another spin.
 */
#include "scenes/Roulette.h"

#include "scenes/Sound.h"
#include "engine/physics/WheelBodyComponent.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace scenes {
namespace {

void SetOpacity(RouletteDrawer& face, float alpha) {
    if (engine::CanvasGroup* group = face.GetObject().GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

} // namespace

void Roulette::Awake() {
    if (engine::WheelBodyComponent* body = GetObject().GetComponent<engine::WheelBodyComponent>())
        rigidBody = &body->GetWheel();
}

void Roulette::InitializeRoulette(const std::vector<PlayerSelectPrefab*>& players) {
    // A fade still running from the last reset would hide the new face.
    StopRoutine(fade_);
    // The player count is the index: three players use rouletteDrawers[3]. A count without a face
    // draws nothing.
    if (players.size() < rouletteDrawers.size() && rouletteDrawers[players.size()])
        rouletteDrawers[players.size()]->DrawRoulette(players);
    for (const engine::Ref<RouletteDrawer>& face : rouletteDrawers)
        if (face) SetOpacity(*face, 1);
}

void Roulette::SpinRoulette() {
    const float torque = GetRuntime().GetRandom().Range(kMinTorque, kMaxTorque);
    // The parity of the local clock's second picks the direction, the random range only the
    // strength.
    const bool odd = GetRuntime().GetClock().LocalNow().Civil().second % 2 == 1;
    if (rigidBody) rigidBody->ApplyTorqueForOneStep(odd ? torque : -torque);
    spinning = true;
    if (button) button->SetInteractable(false);
    actualTimeToAudio = 0.02f;
}

float Roulette::GetRotation() const { return rigidBody ? rigidBody->Rotation() : 0; }

float Roulette::GetAngularVelocity() const { return rigidBody ? rigidBody->AngularVelocity() : 0; }

void Roulette::FixedUpdate() {
    const float step = GetRuntime().GetTime().GetFixedDeltaTime();
    // The damping grows with every step, so the braking gets stronger until HideAll restores the
    // default.
    if (spinning && rigidBody) rigidBody->SetAngularDamping(rigidBody->AngularDamping() + step * kDragGrowth);
    actualTimeToAudio -= step;
    if (actualTimeToAudio >= 0) return;
    const int hundreds = static_cast<int>(GetAngularVelocity()) / 100;
    // Faster wheels tick more often: a velocity of 720 gives 7 and a tick every 1/7 second, -250
    // gives one every half second. Below 100 either way this tick is the last until the next spin.
    actualTimeToAudio = hundreds == 0 ? std::numeric_limits<float>::infinity() : 1.0f / std::abs(hundreds);
    ForcePlaySfx("Roulette");
}

void Roulette::HideAll() {
    // Ends an earlier fade first, so that two never set the opacity at once.
    StopRoutine(fade_);
    fade_ = StartRoutine(FadeFaces());
    if (button) button->SetInteractable(true);
    if (rigidBody) rigidBody->SetAngularDamping(defaultAngularDrag);
    spinning = false;
}

void Roulette::Stop() {
    if (rigidBody) rigidBody->SetAngularVelocity(0);
}

engine::Routine Roulette::FadeFaces() {
    float elapsed = 0;
    while (elapsed < kFadeSeconds) {
        const float alpha = 1 - std::clamp(elapsed / kFadeSeconds, 0.0f, 1.0f);
        for (const engine::Ref<RouletteDrawer>& face : rouletteDrawers)
            if (face) SetOpacity(*face, alpha);
        co_await engine::WaitNextFrame();
        elapsed += GetRuntime().GetTime().GetDeltaTime();
    }
    // The last alpha set can still be above 0, so switching the faces off is what finally hides
    // them.
    for (const engine::Ref<RouletteDrawer>& face : rouletteDrawers)
        if (face) face->GetObject().SetActive(false);
}

} // namespace scenes
