/*
 * Checks clamping, rounding and pointer input on one slider with a fill.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

TEST(SliderTest, ValueIsKeptInRangeAndFollowsThePointer) {
    UiTestScene scene;
    SceneObject& object = scene.Make("slider", {0, 0}, {400, 40});
    Slider& slider = object.AddComponent<Slider>();
    object.AddComponent<Image>();
    slider.fillRect = scene.Make("fill", {}, {0, 0}, &object).GetComponent<RectTransform>();
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    slider.SetValue(12);
    EXPECT_EQ(slider.GetValue(), 10);
    slider.SetValue(3.4f);
    EXPECT_EQ(slider.GetValue(), 3);
    // The slider spans -200 to 200, so x = 100 is 300 / 400 = 0.75 of the way. That gives 7.5 in
    // the range 0..10, which rounds to 8 and puts the fill's right anchor at 0.8.
    scene.Tap({100, 0}); // three quarters along
    EXPECT_FLOAT_EQ(slider.GetValue(), 8);
    EXPECT_FLOAT_EQ(slider.fillRect->GetAnchorMax().x, 0.8f);
}

} // namespace
} // namespace engine
