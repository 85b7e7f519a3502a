/*
 * Multiplies the icon's local rotation by one small turn per physics step and resets it on
 * disabling, so no angle carries over.
 */
#include "app/LoadingPanel.h"

#include "engine/runtime/Quaternion.h"
#include "engine/runtime/SceneObject.h"

namespace app {

void LoadingPanel::FixedUpdate() {
    if (!spin || !loadingIcon) return;
    // At 6 degrees a step, a full turn takes 60 steps.
    engine::Transform& icon = loadingIcon->GetObject().GetTransform();
    // About the axis facing the viewer.
    icon.SetLocalRotation(icon.GetLocalRotation() * engine::Quaternion::AngleAxis(speed, {0, 0, 1}));
}

void LoadingPanel::OnDisable() {
    spin = false;
    if (loadingIcon) loadingIcon->GetObject().GetTransform().SetLocalRotation(engine::Quaternion::Identity());
}

} // namespace app
