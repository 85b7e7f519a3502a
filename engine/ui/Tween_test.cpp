#include "engine/ui/Tween.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

TEST(TweenTest, MovesLinearlyAndCompletesOnce) {
    UiTestScene scene;
    Slider& slider = scene.Make("slider").AddComponent<Slider>();
    std::vector<float> seen;
    int completions = 0;
    slider.onValueChanged.AddListener([&](float value) { seen.push_back(value); });
    // Frames of 0.02 s: the fifth step passes the end and lands on it.
    Tween::SliderValue(slider, 1.0f, 0.095f)->OnComplete([&] { ++completions; });
    scene.Frames(10);
    ASSERT_EQ(seen.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(seen[i], 0.02f * (i + 1) / 0.095f, 1e-5f);
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST(TweenTest, EndsSilentlyWithItsOwnerOrWhenKilled) {
    UiTestScene scene;
    SceneObject& holder = scene.Make("holder");
    float value = 0;
    int completions = 0;
    auto tween = Tween::Value(*holder.GetComponent<RectTransform>(), 0, 10, 1, [&](float v) { value = v; });
    tween->OnComplete([&] { ++completions; });
    auto killed = Tween::Value(*holder.GetComponent<RectTransform>(), 0, 10, 1, [](float) {});
    killed->OnComplete([&] { ++completions; });
    killed->Kill();
    scene.Frame();
    holder.Destroy(); // gone at the end of the next frame, after one more step
    scene.Frames(60);
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_NEAR(value, 0.4f, 1e-5f);
    EXPECT_EQ(completions, 0);
}

} // namespace
} // namespace engine
