/*
 * Builds an object's matrix from its transform and carries it through its parents to the world.
 */
#include "engine/render/SceneMatrix.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/runtime/SceneObject.h"

namespace engine {

glm::mat4 LocalMatrix(const Transform& transform) {
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), ToGlm(transform.GetLocalPosition()));
    matrix *= glm::mat4_cast(ToGlm(transform.GetLocalRotation()));
    return glm::scale(matrix, ToGlm(transform.GetLocalScale()));
}

glm::mat4 WorldMatrix(const SceneObject& object) {
    // The recursion ends at the object without a parent. Nothing is stored, so each call sees the
    // current transforms.
    glm::mat4 local = LocalMatrix(object.GetTransform());
    return object.GetParent() ? WorldMatrix(*object.GetParent()) * local : local;
}

} // namespace engine
