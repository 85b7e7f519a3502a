/*
 * Converts between local and world placement by recursing up the parent chain. Only local values
 * are stored, so world values are worked out on each call and follow a moved parent without any
 * update. Setting a world value first converts it into the parent's terms; without a parent the
 * two are the same.
 */
#include "engine/runtime/Transform.h"

#include "engine/runtime/SceneObject.h"

namespace engine {
namespace {

// A zero scale cannot be undone, so that axis yields 0 instead of infinity or NaN.
float SafeDivide(float value, float by) { return by == 0 ? 0 : value / by; }

} // namespace

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = owner_.GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale comes first, then rotation, then the offset; InverseTransformPoint undoes them in the
    // opposite order.
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = ParentTransform();
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vector3 unscaled = localRotation_.Inverse() * (inParent - localPosition_);
    return {SafeDivide(unscaled.x, localScale_.x), SafeDivide(unscaled.y, localScale_.y),
            SafeDivide(unscaled.z, localScale_.z)};
}

Vector3 Transform::GetPosition() const {
    const Transform* parent = ParentTransform();
    // The object's own rotation and scale do not move its origin, so only the parent's are
    // applied.
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = ParentTransform();
    localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::GetRotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->GetRotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = ParentTransform();
    // World rotation is parent times local, so the parent's inverse must go on the left;
    // quaternion products depend on order.
    localRotation_ = parent ? parent->GetRotation().Inverse() * rotation : rotation;
}

Vector3 Transform::GetLossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? Vector3::Scale(parent->GetLossyScale(), localScale_) : localScale_;
}

} // namespace engine
