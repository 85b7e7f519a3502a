/*
 * Drives Input through a Runtime without rendering, so the tests cover both the feeding rules and
 * the point in the frame at which the runtime latches. Events are fed between frames or from a
 * phase listener, and RunFrame makes them current.
 */
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Input, FedEventsCountFromTheNextFrameForThatFrameOnly) {
    Runtime runtime({.rendering = false});
    Input& input = runtime.GetInput();
    input.FeedKeyDown(Key::Back);
    input.FeedText("Jos");
    input.FeedText("é");
    input.FeedPointerDown({10, 20});
    // The press sits only in the pending batch until RunFrame latches it.
    EXPECT_FALSE(input.GetBackKeyDown()) << "not before the frame starts";

    runtime.RunFrame(0.02);
    EXPECT_TRUE(input.GetBackKeyDown());
    EXPECT_TRUE(input.IsKeyHeld(Key::Back));
    EXPECT_EQ(input.GetText(), "José");
    EXPECT_TRUE(input.GetPointerDown());
    EXPECT_TRUE(input.IsPointerHeld());
    EXPECT_EQ(input.GetPointerDownPosition(), (Vector2{10, 20}));

    input.FeedKeyDown(Key::Back); // a repeat while held is no new press
    input.FeedPointerUp({12, 22});
    runtime.RunFrame(0.02);
    EXPECT_FALSE(input.GetBackKeyDown());
    EXPECT_TRUE(input.IsKeyHeld(Key::Back));
    // The second frame latches an empty batch, which replaces the old text instead of adding to
    // it.
    EXPECT_EQ(input.GetText(), "");
    EXPECT_FALSE(input.GetPointerDown());
    EXPECT_TRUE(input.GetPointerUp());
    EXPECT_EQ(input.GetPointerUpPosition(), (Vector2{12, 22}));
    EXPECT_FALSE(input.IsPointerHeld());

    // The release takes the key off the held list, so the press after it passes the repeat check
    // and counts as new, though both fall between the same two frames.
    input.FeedKeyUp(Key::Back);
    input.FeedKeyDown(Key::Back);
    runtime.RunFrame(0.02);
    EXPECT_TRUE(input.GetBackKeyDown());
}

TEST(Input, ListenersAtTheInputStageSeeTheLatchedFrame) {
    Runtime runtime({.rendering = false});
    bool sawPress = false;
    // This listener feeds in the phase before the latch and the next one reads after it, which
    // pins the order of the stages within one frame.
    auto feed = runtime.OnPhase(FramePhase::PollEvents, [&] { runtime.GetInput().FeedPointerDown({1, 1}); });
    auto listen = runtime.OnPhase(FramePhase::Input, [&] { sawPress = runtime.GetInput().GetPointerDown(); });
    runtime.RunFrame(0.02);
    EXPECT_TRUE(sawPress) << "events polled in a frame count in that same frame";
    // The pointer was never released, and latching leaves the held state alone, so the reset is
    // what clears it here.
    runtime.GetInput().Reset();
    EXPECT_FALSE(runtime.GetInput().IsPointerHeld());
}

} // namespace
} // namespace engine
