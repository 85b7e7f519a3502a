#pragma once
// A die's body as a component: when it wakes it puts a RigidBox into the given
// world at its object's place, and after every step it moves the object to the
// box's pose, so the die is drawn where the physics has it. It is the DieBody
// the dice logic finds on the die. The box stays in the world as long as the
// world lives.

#include "engine/physics/DieBody.h"
#include "engine/physics/PhysicsWorldComponent.h"
#include "engine/physics/RigidBox.h"

namespace engine {

class RigidBoxComponent : public Component, public DieBody {
public:
    RigidBoxComponent(PhysicsWorldComponent& world, RigidBoxSettings settings = {})
        : world_(world), settings_(settings) {}

    // The box. Using it, or any operation below, before the component has
    // woken throws std::logic_error.
    RigidBox& GetBox();

    Vector3 Position() const override;
    Quaternion Rotation() const override;
    void Teleport(Vector3 position) override;
    void AddAngularVelocity(Vector3 change) override;
    float LinearSpeed() const override;
    Vector3 WorldPoint(Vector3 localPoint) const override;
    base::Event<>& ContactBegan() override;

    void Awake() override;

private:
    void RequireAwake() const;
    const RigidBox& Box() const;
    void FollowBox();

    PhysicsWorldComponent& world_;
    RigidBoxSettings settings_;
    RigidBox* box_ = nullptr;
    base::Event<>::Connection following_;
};

} // namespace engine
