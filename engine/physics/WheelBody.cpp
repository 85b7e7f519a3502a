/*
 * Simulates a wheel as a single Box2D body in a private world without gravity. Torque and damping
 * set on the body take effect in Step, and Rotation folds Box2D's unbounded angle into one turn.
 * Angles and speeds are converted between degrees outside and radians inside.
 */
#include "engine/physics/WheelBody.h"

#include <box2d/box2d.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {
namespace {

constexpr float DegreesPerRadian = 180.0f / b2_pi;
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

} // namespace

WheelBody::WheelBody(const WheelSettings& settings) : world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(settings.mass > 0) || !(settings.inertia > 0))
        throw std::invalid_argument("A wheel needs a mass and an inertia above 0");
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.angularDamping = settings.angularDamping;
    body_ = world_->CreateBody(&definition);
    b2MassData mass;
    mass.mass = settings.mass;
    mass.center = b2Vec2(0, 0);
    mass.I = settings.inertia;
    // The body has no fixtures to derive a mass from, so it is given directly.
    body_->SetMassData(&mass);
}

// Defined here because deleting the world needs the complete b2World type; the world frees body_
// with it.
WheelBody::~WheelBody() = default;

void WheelBody::ApplyTorqueForOneStep(float torque) { body_->ApplyTorque(torque, true); }

void WheelBody::Step(float seconds) { world_->Step(seconds, VelocityIterations, PositionIterations); }

float WheelBody::AngularVelocity() const { return body_->GetAngularVelocity() * DegreesPerRadian; }

void WheelBody::SetAngularVelocity(float degreesPerSecond) {
    body_->SetAngularVelocity(degreesPerSecond / DegreesPerRadian);
}

float WheelBody::AngularDamping() const { return body_->GetAngularDamping(); }
void WheelBody::SetAngularDamping(float damping) { body_->SetAngularDamping(damping); }

float WheelBody::Rotation() const {
    // The sign survives fmod: -30 stays -30 and is lifted to 330, while 400 becomes 40.
    const double degrees = std::fmod(static_cast<double>(body_->GetAngle()) * (180.0 / std::numbers::pi), 360.0);
    const float normalised = static_cast<float>(degrees < 0 ? degrees + 360.0 : degrees);
    // A tiny negative angle rounds up to 360 in float.
    return normalised >= 360.0f ? 0.0f : normalised;
}

void WheelBody::SetRotation(float degrees) { body_->SetTransform(body_->GetPosition(), degrees / DegreesPerRadian); }

} // namespace engine
