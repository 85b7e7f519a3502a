#pragma once
// Moves an interface object between two world positions, "in" and "out":
// at its first frame it stands at one of them; Fly waits a moment, then
// travels to the other along the chosen curve and ends exactly on it.

#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Vector3.h"

namespace match {

class GUIFly : public engine::Component {
public:
    enum class InterpolationType { Linear = 0, Sinusoidal = 1, Hermite = 2 };

    engine::Vector3 m_InPosition;
    engine::Vector3 m_OutPosition;
    float m_TravelTime = 0.5f;
    float m_DelayToStartTravelingAfterMessageReceived = 0.1f;
    bool m_StartWithInPosition = false;
    InterpolationType m_InterpolationType = InterpolationType::Sinusoidal;

    void Start() override;
    // Travels to m_InPosition (flyIn) or m_OutPosition.
    void Fly(bool flyIn);

    // The curves, each with its blend factor kept in [0, 1]: start + (end -
    // start) x sin(t x pi / 2), and start + (end - start) x t x t x (3 - 2t).
    static float Sinerp(float start, float end, float t);
    static engine::Vector3 Sinerp(engine::Vector3 start, engine::Vector3 end, float t);
    static float Hermite(float start, float end, float t);
    static engine::Vector3 Hermite(engine::Vector3 start, engine::Vector3 end, float t);

private:
    engine::Routine Travel(engine::Vector3 target);
    engine::Vector3 Between(engine::Vector3 start, engine::Vector3 end, float t) const;
};

} // namespace match
