#pragma once
// A perspective camera's projection, done on the CPU: world points to pixels
// of a viewport and pixels back to rays into the world. Camera space has x to
// the right, y up and z forward (the view direction); pixels have y down.

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Viewport {
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;
};

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float verticalFovDegrees = 60.0f;
    float nearPlane = 0.3f;
    Viewport viewport;

    float Aspect() const { return viewport.width / viewport.height; }
    glm::vec3 ToCameraSpace(const glm::vec3& world) const;
    // Pixel x, pixel y and depth (camera-space z); the point must be in front (z > 0).
    glm::vec3 CameraToScreen(const glm::vec3& cameraPoint) const;
    // No value for a point behind the near plane.
    std::optional<glm::vec3> WorldToScreen(const glm::vec3& world) const;
    Ray ScreenRay(float pixelX, float pixelY) const;
};

} // namespace engine
