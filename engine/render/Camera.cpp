/*
 * Joins a scene object's pose and the camera's settings into a CameraView, which does the
 * projection both ways. The view is built afresh on each call, so a moved object or changed field
 * of view counts at once. Enabled cameras are listed in the registry, where Main looks for one.
 */
#include "engine/render/Camera.h"

#include "engine/render/ComponentRegistry.h"
#include "engine/render/SceneMatrix.h"
#include "engine/runtime/SceneObject.h"

namespace engine {

Camera* Camera::Main(const Runtime& runtime) {
    for (Camera* camera : ComponentRegistry<Camera>::In(runtime))
        if (camera->isMain) return camera;
    return nullptr;
}

void Camera::SetViewportSize(float width, float height) {
    // Keeps the last usable size when a frame is empty, since a height of 0 would make the aspect
    // ratio divide by zero.
    if (width <= 0 || height <= 0) return;
    viewportWidth_ = width;
    viewportHeight_ = height;
}

CameraView Camera::GetView() const {
    const Transform& transform = GetObject().GetTransform();
    CameraView view;
    view.position = ToGlm(transform.GetPosition());
    view.rotation = ToGlm(transform.GetRotation());
    view.verticalFovDegrees = fieldOfView;
    view.nearPlane = nearPlane;
    view.viewport = Viewport{0, 0, viewportWidth_, viewportHeight_};
    return view;
}

std::optional<Vector3> Camera::WorldToScreenPoint(Vector3 world) const {
    auto pixel = GetView().WorldToScreen(ToGlm(world));
    if (!pixel) return std::nullopt;
    return Vector3(pixel->x, pixel->y, pixel->z);
}

Ray Camera::ScreenPointToRay(Vector2 pixel) const {
    return GetView().ScreenRay(pixel.x, pixel.y);
}

void Camera::OnEnable() {
    ComponentRegistry<Camera>::Add(this);
}

void Camera::OnDisable() {
    ComponentRegistry<Camera>::Remove(this);
}

} // namespace engine
