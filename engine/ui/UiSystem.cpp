/*
 * Hooks the interface into the runtime's frame phases: input follows the surface size and updates
 * the router, the animators phase moves animations and lays out canvases, and the render phase
 * draws. Without an attached surface, sizes are left alone and nothing is drawn, but input and
 * animation still run.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/OpenCloseAnimation.h"
#include "engine/ui/Tween.h"

namespace engine {

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime), router_(runtime) {
    inputHook_ = runtime.OnPhase(FramePhase::Input, [this] {
        // The size goes first, so the router handles the pointer with the current window size.
        FollowScreenSize();
        router_.Update();
    });
    animatorsHook_ = runtime.OnPhase(FramePhase::Animators, [this] { Animate(); });
    renderHook_ = runtime.OnPhase(FramePhase::Render, [this] {
        if (renderer_) renderer_->Render(runtime_);
    });
}

void UiSystem::AttachSurface(RenderSurface* surface) {
    renderer_ = surface ? std::make_unique<FrameRenderer>(*surface) : nullptr;
    FollowScreenSize();
}

void UiSystem::FollowScreenSize() {
    if (!renderer_) return;
    float width = static_cast<float>(renderer_->GetSurface().Width());
    float height = static_cast<float>(renderer_->GetSurface().Height());
    router_.SetWindowSize(width, height);
    for (Camera* camera : ComponentRegistry<Camera>::In(runtime_)) camera->SetViewportSize(width, height);
}

void UiSystem::RenderNow() {
    if (!renderer_) return;
    // Lays out again, since objects may have changed after the last Animate; no animation time
    // passes.
    CanvasLayout::Update(runtime_);
    renderer_->Render(runtime_);
}

void UiSystem::Animate() {
    float seconds = runtime_.GetTime().GetDeltaTime();
    Animator::AdvanceAll(runtime_, seconds);
    OpenCloseAnimation::AdvanceAll(runtime_, seconds);
    Tween::AdvanceAll(runtime_, seconds);
    // Comes last so that layout includes what the animations just changed.
    CanvasLayout::Update(runtime_);
}

} // namespace engine
