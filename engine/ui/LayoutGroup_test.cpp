#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

Vector3 PositionOf(SceneObject& object) {
    return object.GetTransform().GetLocalPosition();
}

TEST(RectTransformTest, AnchorsPivotAndSizePlaceTheObjectInItsParent) {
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
    EXPECT_EQ(inner.GetSizeDelta(), (Vector2{50, -200}));
    inner.Stretch();
    EXPECT_EQ(inner.GetSize(), (Vector2{400, 300}));
    EXPECT_EQ(inner.GetObject().GetTransform().GetLocalPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(inner.GetRect(), (Rect{-200, -150, 400, 300}));
}

TEST(RectTransformTest, ChildrenFollowAParentThatChangedSizeAtTheLayoutPass) {
    UiTestScene scene;
    SceneObject& panel = scene.Make("panel", {}, {200, 200});
    SceneObject& corner = scene.Make("corner", {}, {10, 10}, &panel);
    corner.GetComponent<RectTransform>()->SetAnchors({1, 1}, {1, 1});
    EXPECT_FLOAT_EQ(PositionOf(corner).x, 100);
    panel.GetComponent<RectTransform>()->SetSizeDelta({400, 400});
    scene.Frame();
    EXPECT_FLOAT_EQ(PositionOf(corner).x, 200);
    EXPECT_FLOAT_EQ(PositionOf(corner).y, 200);
}

class LayoutGroupTest : public ::testing::Test {
protected:
    LayoutGroupTest() {
        for (int i = 0; i < 3; ++i) items.push_back(&scene.Make("item", {}, {100, 40}, &row));
        items[1]->AddComponent<LayoutElement>().preferredWidth = 154.88f;
    }
    UiTestScene scene;
    SceneObject& row = scene.Make("row", {}, {600, 100});
    std::vector<SceneObject*> items;
};

TEST_F(LayoutGroupTest, HorizontalRowWithSpacingAndPreferredWidths) {
    HorizontalLayoutGroup& group = row.AddComponent<HorizontalLayoutGroup>();
    group.spacing = 10;
    group.padding.left = 5;
    scene.Frame();
    // Left edge of the row at -300: items start at -295, widths 100, 154.88, 100.
    EXPECT_FLOAT_EQ(PositionOf(*items[0]).x, -295 + 50);
    EXPECT_FLOAT_EQ(PositionOf(*items[1]).x, -295 + 110 + 154.88f / 2);
    EXPECT_FLOAT_EQ(PositionOf(*items[2]).x, -295 + 110 + 164.88f + 50);
    EXPECT_FLOAT_EQ(PositionOf(*items[0]).y, 50 - 20) << "upper alignment";
    EXPECT_FLOAT_EQ(items[1]->GetComponent<RectTransform>()->GetSize().x, 154.88f);
}

TEST_F(LayoutGroupTest, ColumnCentredSkipsHiddenChildrenAndFollowsSiblingOrder) {
    row.GetComponent<RectTransform>()->SetSizeDelta({100, 600});
    VerticalLayoutGroup& group = row.AddComponent<VerticalLayoutGroup>();
    group.spacing = 20;
    group.childAlignment = TextAnchor::MiddleCenter;
    items[1]->SetActive(false);
    items[2]->SetAsFirstSibling();
    scene.Frame();
    // Two items of 40 and 20 between: 100 tall, centred: from y 50 down to -50.
    EXPECT_FLOAT_EQ(PositionOf(*items[2]).y, 30);
    EXPECT_FLOAT_EQ(PositionOf(*items[0]).y, -30);
    EXPECT_FLOAT_EQ(PositionOf(*items[0]).x, 0);
}

TEST_F(LayoutGroupTest, SwitchedOffGroupLeavesChildrenWhereTheyStand) {
    HorizontalLayoutGroup& group = row.AddComponent<HorizontalLayoutGroup>();
    scene.Frame();
    Vector3 placed = PositionOf(*items[2]);
    group.SetEnabled(false);
    items[0]->SetActive(false);
    scene.Frame();
    EXPECT_EQ(PositionOf(*items[2]), placed);
}

} // namespace
} // namespace engine
