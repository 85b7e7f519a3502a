/*
 * Ties a scene object to a box in the physics world. Awake creates the box from the object's pose,
 * and from then on the pose flows the other way, from box to object after each step. The DieBody
 * calls go to the box through Box or GetBox, which throw while there is none.
 */
#include "engine/physics/RigidBoxComponent.h"

#include "engine/runtime/SceneObject.h"

#include <stdexcept>

namespace engine {

void RigidBoxComponent::Awake() {
    const Transform& transform = GetObject().GetTransform();
    box_ = &world_.GetWorld().AddBox(settings_, transform.GetPosition(), transform.GetRotation());
    // Connected after box_ is set, because FollowBox uses the pointer without a check.
    following_ = world_.Stepped().Connect([this] { FollowBox(); });
}

void RigidBoxComponent::FollowBox() {
    Transform& transform = GetObject().GetTransform();
    transform.SetPosition(box_->Position());
    transform.SetRotation(box_->Rotation());
}

void RigidBoxComponent::RequireAwake() const {
    if (box_ == nullptr) throw std::logic_error("The die's body is used before its object woke");
}

const RigidBox& RigidBoxComponent::Box() const {
    RequireAwake();
    return *box_;
}

RigidBox& RigidBoxComponent::GetBox() {
    RequireAwake();
    return *box_;
}

Vector3 RigidBoxComponent::Position() const { return Box().Position(); }
Quaternion RigidBoxComponent::Rotation() const { return Box().Rotation(); }
float RigidBoxComponent::LinearSpeed() const { return Box().LinearSpeed(); }
Vector3 RigidBoxComponent::WorldPoint(Vector3 localPoint) const { return Box().WorldPoint(localPoint); }
base::Event<>& RigidBoxComponent::ContactBegan() { return GetBox().ContactBegan(); }

void RigidBoxComponent::Teleport(Vector3 position) {
    GetBox().Teleport(position);
    // Moves the object at once; FollowBox would do so only after the next step.
    GetObject().GetTransform().SetPosition(position);
}

void RigidBoxComponent::AddAngularVelocity(Vector3 change) { GetBox().AddAngularVelocity(change); }

} // namespace engine
