/*
 * Checks text measurement alone, without painting: how wrapping affects height, and that tags
 * count as characters.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

TEST(TextTest, WrappedHeightGrowsAsTheRectangleNarrows) {
    UiTestScene scene;
    Text& text = scene.Make("text", {}, {1000, 50}).AddComponent<Text>();
    text.SetText("¿Cuánto cuesta la Avenida Paulista con tres casas?");
    float oneLine = text.GetPreferredHeight();
    // Narrowing the rectangle changes the wrap width, which makes the cached layout stale; the
    // next call has to measure again.
    text.GetRectTransform()->SetSizeDelta({200, 50});
    float wrapped = text.GetPreferredHeight();
    EXPECT_GT(oneLine, 0);
    EXPECT_GE(wrapped, 3 * oneLine);
    text.wrap = false;
    EXPECT_EQ(text.GetPreferredHeight(), oneLine);
    EXPECT_GT(text.GetPreferredWidth(), 200);
}

TEST(TextTest, MarkupIsShownAsWritten) {
    UiTestScene scene;
    Text& plain = scene.Make("plain").AddComponent<Text>();
    Text& tagged = scene.Make("tagged").AddComponent<Text>();
    plain.SetText("x");
    tagged.SetText("<b>x</b>");
    // The tagged string has eight characters against one, so it would measure the same only if the
    // tags were dropped.
    EXPECT_GT(tagged.GetPreferredWidth(), 3 * plain.GetPreferredWidth());
}

} // namespace
} // namespace engine
