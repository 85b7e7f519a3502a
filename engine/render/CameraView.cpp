/*
 * Projects world points to pixels by way of camera space and normalised coordinates from -1 to 1,
 * and ScreenRay undoes the same steps in reverse.
 */
#include "engine/render/CameraView.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

glm::vec3 CameraView::ToCameraSpace(const glm::vec3& world) const {
    return glm::inverse(rotation) * (world - position);
}

glm::vec3 CameraView::CameraToScreen(const glm::vec3& cameraPoint) const {
    // At 60 degrees this is about 1.732, so a point 10 ahead and 5.77 up gets ndcY 1, the top
    // edge.
    float focal = 1.0f / std::tan(glm::radians(verticalFovDegrees) * 0.5f);
    float ndcX = cameraPoint.x * focal / (cameraPoint.z * Aspect());
    float ndcY = cameraPoint.y * focal / cameraPoint.z;
    return glm::vec3(viewport.x + (ndcX + 1.0f) * 0.5f * viewport.width,
                     viewport.y + (1.0f - ndcY) * 0.5f * viewport.height, cameraPoint.z);
}

std::optional<glm::vec3> CameraView::WorldToScreen(const glm::vec3& world) const {
    glm::vec3 cameraPoint = ToCameraSpace(world);
    // With a near plane above 0, this also keeps CameraToScreen from dividing by a depth of 0.
    if (cameraPoint.z < nearPlane) return std::nullopt;
    return CameraToScreen(cameraPoint);
}

Ray CameraView::ScreenRay(float pixelX, float pixelY) const {
    float focal = 1.0f / std::tan(glm::radians(verticalFovDegrees) * 0.5f);
    float ndcX = (pixelX - viewport.x) / viewport.width * 2.0f - 1.0f;
    float ndcY = 1.0f - (pixelY - viewport.y) / viewport.height * 2.0f;
    // The point at depth 1 that would project to this pixel.
    glm::vec3 direction(ndcX * Aspect() / focal, ndcY / focal, 1.0f);
    return Ray{position, glm::normalize(rotation * direction)};
}

} // namespace engine
