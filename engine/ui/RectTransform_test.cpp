/*
 * Checks how anchors, pivot and size delta become a size and a local position, first for single
 * objects in the canvas and then for nested ones. Expected positions are measured from the
 * parent's pivot. The last two tests resize a parent and need a frame to run before the children
 * are looked at, since a setter places only its own object.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

Vector3 PositionOf(SceneObject& object) {
    return object.GetTransform().GetLocalPosition();
}

TEST(RectTransformTest, AnchorsPivotAndSizePlaceTheObjectInItsParent) {
    // In the third row the anchor is the top left corner, (-540, 960) from the centre, so the
    // offset (727, -90) gives (187, 870). In the last row the anchors span the bottom edge: the
    // width is 1080 + 0, the height 0 + 100, and y is -960 + 30 = -930.
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vector2 position, size;
    };
    // Parent: 1080 x 1920 canvas, its pivot at the centre.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {10, 20}, {100, 50}},
        {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 50}, {-540, 960}, {100, 50}},
        {{0, 1}, {0, 1}, {0.5f, 0.5f}, {727, -90}, {10, 10}, {187, 870}, {10, 10}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {0, 0}, {1060, 1880}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 100}, {0, -930}, {1080, 100}},
    };
    UiTestScene scene;
    for (const Case& c : cases) {
        SceneObject& object = scene.Make("item");
        RectTransform& rect = *object.GetComponent<RectTransform>();
        // Every setter places the object again, so only the position after the last one counts,
        // and their order does not change it.
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchored);
        EXPECT_EQ(rect.GetSize(), c.size);
        EXPECT_FLOAT_EQ(PositionOf(object).x, c.position.x);
        EXPECT_FLOAT_EQ(PositionOf(object).y, c.position.y);
    }
}

TEST(RectTransformTest, SizeAndStretchWorkWithTheAnchors) {
    UiTestScene scene;
    SceneObject& panel = scene.Make("panel", {}, {400, 300});
    RectTransform& inner = *scene.Make("inner", {30, 40}, {10, 10}, &panel).GetComponent<RectTransform>();
    inner.SetAnchors({0, 0}, {0.5f, 1});
    inner.SetSize({250, 100});
    EXPECT_EQ(inner.GetSize(), (Vector2{250, 100}));
    // The anchors span half of 400 and all of 300, so the deltas are 250 - 200 = 50 and 100 - 300
    // = -200.
    EXPECT_EQ(inner.GetSizeDelta(), (Vector2{50, -200}));
    inner.Stretch();
    EXPECT_EQ(inner.GetSize(), (Vector2{400, 300}));
    EXPECT_EQ(inner.GetObject().GetTransform().GetLocalPosition(), (Vector3{0, 0, 0}));
    // The centre pivot survives Stretch, so the rectangle starts at minus half its size.
    EXPECT_EQ(inner.GetRect(), (Rect{-200, -150, 400, 300}));
}

TEST(RectTransformTest, ChildrenFollowAParentThatChangedSizeAtTheLayoutPass) {
    UiTestScene scene;
    SceneObject& panel = scene.Make("panel", {}, {200, 200});
    SceneObject& corner = scene.Make("corner", {}, {10, 10}, &panel);
    corner.GetComponent<RectTransform>()->SetAnchors({1, 1}, {1, 1});
    // The setter has placed the corner already: half of the panel's 200.
    EXPECT_FLOAT_EQ(PositionOf(corner).x, 100);
    panel.GetComponent<RectTransform>()->SetSizeDelta({400, 400});
    scene.Frame();
    EXPECT_FLOAT_EQ(PositionOf(corner).x, 200);
    EXPECT_FLOAT_EQ(PositionOf(corner).y, 200);
}

TEST(RectTransformTest, TheLayoutPassPlacesEveryLevelWithinItsResizedAncestors) {
    UiTestScene scene;
    SceneObject& panel = scene.Make("panel", {}, {400, 400});
    SceneObject& middle = scene.Make("middle", {}, {-100, -100}, &panel);
    RectTransform& middleRect = *middle.GetComponent<RectTransform>();
    // With the anchors spread over the panel, the size delta of -100 leaves the middle 100 smaller
    // than the panel on each axis: 300 now, 500 after the resize.
    middleRect.SetAnchors({0, 0}, {1, 1});
    middleRect.SetPivot({0, 0});
    SceneObject& corner = scene.Make("corner", {}, {10, 10}, &middle);
    corner.GetComponent<RectTransform>()->SetAnchors({1, 1}, {1, 1});
    panel.GetComponent<RectTransform>()->SetSizeDelta({600, 600});
    scene.Frame();
    EXPECT_EQ(middleRect.GetRect(), (Rect{0, 0, 500, 500}));
    // A pivot of (0, 0) puts the middle's origin at the panel's lower-left corner, -300 from its
    // centre.
    EXPECT_FLOAT_EQ(PositionOf(middle).x, -300);
    EXPECT_FLOAT_EQ(PositionOf(middle).y, -300);
    // The middle's rectangle starts at 0, so its upper right corner is at 500. Placing the corner
    // before its parent's new size counted would give 300.
    EXPECT_FLOAT_EQ(PositionOf(corner).x, 500);
    EXPECT_FLOAT_EQ(PositionOf(corner).y, 500);
}

} // namespace
} // namespace engine
