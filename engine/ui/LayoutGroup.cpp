/*
 * Lines up the active children that have a RectTransform in a row or a column. One pass measures
 * them into placed_, the next adds up the length of the line, and the last moves a cursor along it
 * and writes each child's place. Measuring comes first because centring and end alignment need the
 * whole length.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/runtime/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

Vector2 SizeInLayout(const RectTransform& rect, const Rect& bounds) {
    Vector2 size = rect.RectWithin(bounds.Size()).Size();
    if (const LayoutElement* element = rect.GetObject().GetComponent<LayoutElement>();
        element && element->IsEnabled()) {
        // Zero is a real size here; only a negative value keeps the object's own.
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    }
    return size;
}

// Where a span of `length` starts inside [start, start + room]: 0 at the
// start, 1 in the middle, 2 at the end.
float Aligned(float start, float room, float length, int place) {
    return place == 0 ? start : place == 1 ? start + (room - length) * 0.5f : start + room - length;
}

} // namespace

void LayoutGroup::Arrange() {
    RectTransform* own = GetObject().GetComponent<RectTransform>();
    if (!own) return;
    const Rect bounds = own->GetRect();
    // Reusing the member keeps the vector's capacity from one call to the next.
    std::vector<Placed>& children = placed_;
    children.clear();
    SceneObject& object = GetObject();
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        SceneObject& child = object.GetChild(i);
        if (!child.IsActiveSelf()) continue;
        if (RectTransform* rect = child.GetComponent<RectTransform>())
            children.push_back({rect, SizeInLayout(*rect, bounds)});
    }
    // Also keeps the unsigned size() - 1 below from wrapping round.
    if (children.empty()) return;

    const bool horizontal = axis_ == LayoutAxis::Horizontal;
    Rect area{bounds.x + padding.left, bounds.y + padding.bottom, bounds.width - padding.left - padding.right,
              bounds.height - padding.top - padding.bottom};
    float line = spacing * static_cast<float>(children.size() - 1);
    for (const Placed& placed : children) line += horizontal ? placed.size.x : placed.size.y;

    // The alignments are numbered row by row from the top left: 5 gives column 2 and row 1, the
    // middle right.
    int column = static_cast<int>(childAlignment) % 3; // 0 left, 1 centre, 2 right
    int row = static_cast<int>(childAlignment) / 3;    // 0 top, 1 middle, 2 bottom
    // Along the line: left to right, or top to bottom (y falls).
    float cursor = horizontal ? Aligned(area.x, area.width, line, column)
                              : area.YMax() - Aligned(0, area.height, line, row);
    for (const Placed& placed : children) {
        float left, top;
        if (horizontal) {
            left = cursor;
            top = area.YMax() - Aligned(0, area.height, placed.size.y, row);
            cursor += placed.size.x + spacing;
        } else {
            left = Aligned(area.x, area.width, placed.size.x, column);
            top = cursor;
            cursor -= placed.size.y + spacing;
        }
        RectTransform& rect = *placed.rect;
        Vector2 pivot = rect.GetPivot();
        // Anchored to the parent's top left corner, the position is that of the pivot. A 100 by 40
        // child with a centred pivot, 10 in from the left and 20 below the top, gets (10 + 50, -20
        // - 20) = (60, -40).
        rect.SetLayout({0, 1}, placed.size,
                       {left + pivot.x * placed.size.x - bounds.x, top - (1 - pivot.y) * placed.size.y - bounds.YMax()},
                       bounds);
    }
}

} // namespace engine
