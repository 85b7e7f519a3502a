#pragma once
// The runtime's placements as GLM matrices and vectors, for projecting.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Vector3.h"

namespace engine {

class SceneObject;
class Transform;

inline glm::vec3 ToGlm(const Vector3& v) {
    return glm::vec3(v.x, v.y, v.z);
}
inline glm::quat ToGlm(const Quaternion& q) {
    return glm::quat(q.w, q.x, q.y, q.z);
}

// Position, then rotation, then scale, relative to the parent.
glm::mat4 LocalMatrix(const Transform& transform);
// Local terms of the object to world terms, through every parent.
glm::mat4 WorldMatrix(const SceneObject& object);

} // namespace engine
