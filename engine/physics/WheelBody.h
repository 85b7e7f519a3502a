#pragma once
// A wheel that turns about its own centre on Box2D (the turn-order wheel and
// the roulette): a torque pushes it for one step, angular damping slows it, and
// it comes to rest when slow enough. Angles are in degrees, counter-clockwise
// positive. Time moves only through Step, which the runtime's fixed step calls.

#include <memory>

class b2World;
class b2Body;

namespace engine {

struct WheelSettings {
    float mass = 1;
    float inertia = 1; // about the centre, in kg m^2
    float angularDamping = 1;
};

class WheelBody {
public:
    // Throws std::invalid_argument unless mass and inertia are above 0.
    explicit WheelBody(const WheelSettings& settings = {});
    ~WheelBody();
    WheelBody(const WheelBody&) = delete;
    WheelBody& operator=(const WheelBody&) = delete;

    // A torque (N m) that acts through the next step only, as a force would.
    void ApplyTorqueForOneStep(float torque);
    void Step(float seconds);

    // Degrees per second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float AngularDamping() const;
    void SetAngularDamping(float damping);
    // The angle in [0, 360).
    float Rotation() const;
    // Turns the wheel to `degrees` at once (for tests and set-up).
    void SetRotation(float degrees);

private:
    std::unique_ptr<b2World> world_;
    b2Body* body_;
};

} // namespace engine
