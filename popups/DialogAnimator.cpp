/*
 * Builds the three-state animator behind a dialog's fade and growth. The "in" state hands over to
 * "shown" when its clip ends, and "shown" repeats until the trigger leads to "out". All three
 * states drive the same two properties, opacity and scale, and "in" ends at 1 where "out" begins,
 * so a dialog that has settled leaves without a jump.
 */
#include "popups/DialogAnimator.h"

#include "app/Sizes.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/CanvasGroup.h"

namespace popups {
namespace {

// Scale factors: a card 1000 units wide grows from 920 on the way in and shrinks to 960 on the way
// out.
constexpr float kGrowFrom = 0.92f;
constexpr float kShrinkTo = 0.96f;

engine::ClipTrack Track(engine::AnimatedProperty property, float length, float from, float to) {
    return {.path = "", .property = property, .curve = engine::AnimationCurve::Linear(0, from, length, to)};
}

} // namespace

engine::Animator& DialogAnimator::AddTo(engine::SceneObject& object) {
    object.AddComponent<engine::CanvasGroup>();
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    const float in = app::sizes::kPanelIn;
    const float out = app::sizes::kPanelOut;
    animator.AddState(
        {.name = "in",
         .clip = engine::AnimationClip{.length = in,
                                       .tracks = {Track(engine::AnimatedProperty::Opacity, in, 0, 1),
                                                  Track(engine::AnimatedProperty::Scale, in, kGrowFrom, 1)}},
         .next = "shown"});
    // Both tracks stay at 1, so repeating the clip changes nothing on screen.
    animator.AddState({.name = "shown",
                       .clip = engine::AnimationClip{.length = out,
                                                     .loop = true,
                                                     .tracks = {Track(engine::AnimatedProperty::Opacity, out, 1, 1),
                                                                Track(engine::AnimatedProperty::Scale, out, 1, 1)}},
                       .next = ""});
    animator.AddState(
        {.name = "out",
         .clip = engine::AnimationClip{.length = out,
                                       .tracks = {Track(engine::AnimatedProperty::Opacity, out, 1, 0),
                                                  Track(engine::AnimatedProperty::Scale, out, 1, kShrinkTo)}},
         .next = ""});
    animator.AddTransition("", "out", "out");
    return animator;
}

} // namespace popups
