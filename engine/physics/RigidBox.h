#pragma once
// A dynamic box in a PhysicsWorld (a die). The world owns it; it lives as long
// as the world.

#include "engine/physics/DieBody.h"

class btRigidBody;

namespace engine {

// The defaults suit a unit die: dropped 10 to 15 units with a hard spin, it
// lies still about 2.7 s later (measured over seeded throws).
struct RigidBoxSettings {
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};
    float mass = 1;
    float friction = 0.7f;
    float restitution = 0.1f;
    float linearDamping = 0.3f;
    float angularDamping = 0.8f;
    // Spin beyond this (radians per second) is cut back to it, so a thrown box
    // tumbles visibly instead of passing through the board in one step.
    float maxAngularSpeed = 15;
};

class RigidBox : public DieBody {
public:
    RigidBox(btRigidBody& body, float maxAngularSpeed) : body_(body), maxAngularSpeed_(maxAngularSpeed) {}
    RigidBox(const RigidBox&) = delete;
    RigidBox& operator=(const RigidBox&) = delete;

    Vector3 Position() const override;
    Quaternion Rotation() const override;
    void Teleport(Vector3 position) override;
    void AddAngularVelocity(Vector3 change) override;
    float LinearSpeed() const override;
    Vector3 WorldPoint(Vector3 localPoint) const override;
    base::Event<>& ContactBegan() override { return contactBegan_; }

    Vector3 LinearVelocity() const;
    Vector3 AngularVelocity() const;
    // Whether the world has put the body to sleep (at rest, velocities zero).
    bool IsSleeping() const;
    // Cuts the spin back to the box's limit; the world calls it after each step.
    void LimitAngularSpeed();

private:
    btRigidBody& body_;
    float maxAngularSpeed_;
    base::Event<> contactBegan_;
};

} // namespace engine
