#pragma once
// A perspective camera on a scene object: it looks along the object's
// forward (z) axis with its up (y) axis up. The main camera draws the world
// and takes the board's pointer presses; the viewport size is the drawn
// frame's (the portrait reference size until a frame is drawn).

#include <optional>

#include "engine/render/CameraView.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Vector2.h"
#include "engine/runtime/Vector3.h"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearPlane = 0.3f;
    bool isMain = true;

    // The first enabled main camera of the runtime, or nullptr.
    static Camera* Main(const Runtime& runtime);

    float GetAspect() const { return viewportWidth_ / viewportHeight_; }
    void SetViewportSize(float width, float height);
    CameraView GetView() const;

    // Pixels are of the viewport, y down; no value behind the camera.
    std::optional<Vector3> WorldToScreenPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector2 pixel) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float viewportWidth_ = 1080.0f;
    float viewportHeight_ = 1920.0f;
};

} // namespace engine
