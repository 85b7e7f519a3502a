#pragma once
// The placement of a scene object: position, rotation and scale relative to
// its parent, and the same in world terms (through every parent).

#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Vector3.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation; }
    Vector3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    Vector3 GetLocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }

    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales down the parent chain (exact without rotated
    // non-uniform parents).
    Vector3 GetLossyScale() const;

    // A point given in this object's local terms, in world terms, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    const Transform* ParentTransform() const;

    SceneObject& owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
};

} // namespace engine
