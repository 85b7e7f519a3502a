/*
 * Checks the layout group on a 600 by 100 row holding three 100 by 40 items, the middle one asking
 * for a width of 154.88. Each test adds a group to the row, lets a frame run so the layout pass
 * arranges the children, and reads their local positions. Those are pivot positions measured from
 * the row's centre.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

Vector3 PositionOf(SceneObject& object) {
    return object.GetTransform().GetLocalPosition();
}

class LayoutGroupTest : public ::testing::Test {
protected:
    LayoutGroupTest() {
        for (int i = 0; i < 3; ++i) items.push_back(&scene.Make("item", {}, {100, 40}, &row));
        items[1]->AddComponent<LayoutElement>().preferredWidth = 154.88f;
    }
    // Must stay declared before row, whose initialiser calls scene.Make; members initialise in
    // declaration order.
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
    // The 164.88 is the middle item's 154.88 plus the spacing of 10, so this centre lands at
    // 29.88.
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
    // The last item now comes first, so it takes the upper place at y 30.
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
    // A group still at work would close this gap and move the last item left by 100.
    items[0]->SetActive(false);
    scene.Frame();
    EXPECT_EQ(PositionOf(*items[2]), placed);
}

} // namespace
} // namespace engine
