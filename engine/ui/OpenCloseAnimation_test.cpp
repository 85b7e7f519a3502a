/*
 * Plays an opening over 0.2 seconds and checks the scale halfway and at the end.
 */
#include "engine/ui/OpenCloseAnimation.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

TEST(OpenCloseAnimationTest, OpensOverItsDuration) {
    UiTestScene scene;
    OpenCloseAnimation& mask = scene.Make("mask").AddComponent<OpenCloseAnimation>();
    mask.duration = 0.2f;
    mask.SetOpen(false);
    EXPECT_FLOAT_EQ(mask.GetObject().GetTransform().GetLocalScale().x, 0);
    mask.PlayOpen();
    // Five frames cover 0.1 of the 0.2 seconds, so the scale, growing from a closedScale of 0,
    // reads 0.5.
    scene.Frames(5);
    EXPECT_NEAR(mask.GetObject().GetTransform().GetLocalScale().x, 0.5f, 1e-5f);
    EXPECT_TRUE(mask.IsPlaying());
    scene.Frames(5);
    EXPECT_FALSE(mask.IsPlaying());
    EXPECT_TRUE(mask.IsOpen());
    EXPECT_FLOAT_EQ(mask.GetObject().GetTransform().GetLocalScale().x, 1);
}

} // namespace
} // namespace engine
