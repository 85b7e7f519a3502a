/*
 * Drives a progress value between 0 and 1 and turns it into a uniform scale and, where there is a
 * CanvasGroup, its alpha. AdvanceAll steps the enabled animations through the registry that
 * OnEnable and OnDisable maintain.
 */
#include "engine/ui/OpenCloseAnimation.h"

#include <algorithm>

#include "engine/render/ComponentRegistry.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void OpenCloseAnimation::SetOpen(bool open) {
    open_ = open;
    playing_ = false;
    progress_ = open ? 1.0f : 0.0f;
    Pose();
}

void OpenCloseAnimation::PlayTo(bool open) {
    open_ = open;
    // Progress is left alone, so reversing halfway continues from the current look.
    playing_ = true;
}

void OpenCloseAnimation::Advance(float seconds) {
    if (!playing_) return;
    // A zero or negative duration finishes in one step.
    float step = duration > 0 ? seconds / duration : 1.0f;
    progress_ = std::clamp(progress_ + (open_ ? step : -step), 0.0f, 1.0f);
    // Exact comparison works because clamp returns the bound itself.
    if (progress_ == (open_ ? 1.0f : 0.0f)) playing_ = false;
    Pose();
}

void OpenCloseAnimation::Pose() {
    // With closedScale 0.5 and progress 0.5 the scale is 0.75.
    float scale = closedScale + (1.0f - closedScale) * progress_;
    GetObject().GetTransform().SetLocalScale({scale, scale, scale});
    if (CanvasGroup* group = GetObject().GetComponent<CanvasGroup>()) group->alpha = progress_;
}

void OpenCloseAnimation::AdvanceAll(const Runtime& runtime, float seconds) {
    for (OpenCloseAnimation* animation : ComponentRegistry<OpenCloseAnimation>::In(runtime))
        animation->Advance(seconds);
}

void OpenCloseAnimation::OnEnable() {
    ComponentRegistry<OpenCloseAnimation>::Add(this);
}

void OpenCloseAnimation::OnDisable() {
    ComponentRegistry<OpenCloseAnimation>::Remove(this);
}

} // namespace engine
