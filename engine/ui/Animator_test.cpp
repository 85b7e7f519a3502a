/*
 * Drives an animator on a panel through whole scene frames and checks its state, its triggers and
 * the opacity it writes to the panel's group. A frame counts as 0.02 s, so waiting times are given
 * in frames. The first state is entered while the fixture is built, so each test starts in "in" at
 * time 0.
 */
#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

// The empty path aims the track at the animated object itself, where the opacity lands in its
// CanvasGroup when it has one.
AnimationClip Fade(float length, float from, float to) {
    return AnimationClip{length, false, {ClipTrack{"", AnimatedProperty::Opacity, AnimationCurve::Linear(0, from, length, to)}}};
}

// A panel with the usual states: "in" (0.5 s) then "idle" (no clip), and
// "out" (0.8 s) from any state on the trigger "out".
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        group = &panel.AddComponent<CanvasGroup>();
        animator = &panel.AddComponent<Animator>();
        animator->AddState(AnimatorState{"in", Fade(0.5f, 0, 1), "idle"});
        // Without a clip a state never plays out, so only a transition or Play leaves it.
        animator->AddState(AnimatorState{"idle", std::nullopt, ""});
        animator->AddState(AnimatorState{"out", Fade(0.8f, 1, 0), ""});
        animator->AddTransition("", "out", "out");
    }
    UiTestScene scene;
    SceneObject& panel = scene.Make("panel");
    CanvasGroup* group = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, LengthReadRightAfterATriggerIsThePlayingState) {
    scene.Frame();
    animator->SetTrigger("out");
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "in");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().length, 0.5f);
    // The trigger is taken in this frame, not when it was set.
    scene.Frame();
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "out");
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().length, 0.8f);
    EXPECT_FALSE(animator->IsTriggerSet("out")) << "the transition took the trigger";
}

TEST_F(AnimatorTest, StateWithoutClipPlaysNoClipAndHasNoLength) {
    scene.Frames(30); // past the 0.5 s of "in"
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "idle");
    EXPECT_FALSE(animator->CurrentStatePlaysClip());
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().length, 0.0f);
    animator->Play("out");
    EXPECT_TRUE(animator->CurrentStatePlaysClip());
}

TEST_F(AnimatorTest, NotInitialisedWhileItsObjectIsHiddenOrItIsOff) {
    EXPECT_TRUE(animator->IsInitialized());
    panel.SetActive(false);
    EXPECT_FALSE(animator->IsInitialized());
    EXPECT_FALSE(animator->CurrentStatePlaysClip());
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().length, 0.0f);
    // The object is shown again so that only the component's own switch can be what stops the
    // animator.
    panel.SetActive(true);
    animator->SetEnabled(false);
    EXPECT_FALSE(animator->IsInitialized());
    Animator& empty = scene.Make("empty").AddComponent<Animator>();
    EXPECT_FALSE(empty.IsInitialized()) << "no states to play";
}

TEST_F(AnimatorTest, SwitchingOnStartsAgainFromTheDefaultState) {
    animator->Play("out");
    // No frame runs before the object is hidden, so this trigger is still pending and only
    // switching on can clear it.
    animator->SetTrigger("out");
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "in");
    EXPECT_FALSE(animator->IsTriggerSet("out"));
}

TEST_F(AnimatorTest, TrackPosesTheObjectAlongTheClip) {
    scene.Frame(); // trigger-free first step: 0.02 s of "in"
    for (int i = 0; i < 11; ++i) scene.Frame();
    EXPECT_NEAR(group->alpha, 0.24f / 0.5f, 1e-3f);
    animator->SetTrigger("out");
    // This frame takes the transition and adds no time, so the opacity is that of time 0 in "out".
    scene.Frame();
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "a new state starts at its clip's start";
    // 60 frames are 1.2 s, past the 0.8 s clip; time runs on, so normalizedTime is about 1.5.
    scene.Frames(60);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "a clip that played out holds its end";
    EXPECT_GT(animator->GetCurrentStateInfo().normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, TriggerWithoutTransitionWaitsUntilOneTakesIt) {
    Animator& other = scene.Make("other").AddComponent<Animator>();
    other.AddState(AnimatorState{"idle", std::nullopt, ""});
    other.AddState(AnimatorState{"armed", std::nullopt, ""});
    other.AddState(AnimatorState{"fired", std::nullopt, ""});
    other.AddTransition("armed", "start", "fired");
    other.SetTrigger("start");
    scene.Frame();
    EXPECT_EQ(other.GetCurrentStateInfo().name, "idle");
    // Play changes the state without looking at triggers; the next frame takes the waiting one.
    other.Play("armed");
    scene.Frame();
    EXPECT_EQ(other.GetCurrentStateInfo().name, "fired");
}

} // namespace
} // namespace engine
