/*
 * Slides an object between its two stored positions with a routine that runs across frames. Start
 * places it at one end, Fly picks the target and starts Travel, and Travel waits out the delay
 * before writing a new position each frame until the travel time is up. Between picks the curve,
 * and the scalar and vector forms of a curve share one blend helper, so they cannot drift apart.
 */
#include "match/GUIFly.h"

#include <cmath>
#include <numbers>

#include "engine/runtime/FloatMath.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"

namespace match {

namespace {

float SineBlend(float t) { return engine::FloatMath::Clamp01(std::sin(t * std::numbers::pi_v<float> / 2)); }
// A slow start and a slow end: t = 0.25 gives 0.0625 x 2.5 = 0.156, where the sine blend is
// already at 0.383.
float HermiteBlend(float t) { return engine::FloatMath::Clamp01(t * t * (3 - 2 * t)); }

} // namespace

void GUIFly::Start() { GetObject().GetTransform().SetPosition(m_StartWithInPosition ? m_InPosition : m_OutPosition); }

void GUIFly::Fly(bool flyIn) { StartRoutine(Travel(flyIn ? m_InPosition : m_OutPosition)); }

engine::Routine GUIFly::Travel(engine::Vector3 target) {
    co_await engine::WaitSeconds(m_DelayToStartTravelingAfterMessageReceived);
    const engine::Time& time = GetRuntime().GetTime();
    const double startTime = time.GetTime();
    engine::Transform& transform = GetObject().GetTransform();
    // Read after the delay, so the trip begins wherever the object stands by then, even between
    // the two ends.
    const engine::Vector3 start = transform.GetPosition();
    // With a travel time of 0 the condition fails at once, so the division below never sees a zero
    // and the object goes straight to the target.
    while (time.GetTime() - startTime < m_TravelTime) {
        float t = static_cast<float>((time.GetTime() - startTime) / m_TravelTime);
        transform.SetPosition(Between(start, target, t));
        co_await engine::WaitNextFrame();
    }
    transform.SetPosition(target);
}

engine::Vector3 GUIFly::Between(engine::Vector3 start, engine::Vector3 end, float t) const {
    switch (m_InterpolationType) {
    case InterpolationType::Linear:
        return engine::Vector3::Lerp(start, end, t);
    case InterpolationType::Hermite:
        return Hermite(start, end, t);
    case InterpolationType::Sinusoidal:
        break;
    }
    // Sinusoidal leaves the switch to arrive here, as would a value outside the enum.
    return Sinerp(start, end, t);
}

float GUIFly::Sinerp(float start, float end, float t) { return start + (end - start) * SineBlend(t); }

engine::Vector3 GUIFly::Sinerp(engine::Vector3 start, engine::Vector3 end, float t) {
    return start + (end - start) * SineBlend(t);
}

float GUIFly::Hermite(float start, float end, float t) { return start + (end - start) * HermiteBlend(t); }

engine::Vector3 GUIFly::Hermite(engine::Vector3 start, engine::Vector3 end, float t) {
    return start + (end - start) * HermiteBlend(t);
}

} // namespace match
