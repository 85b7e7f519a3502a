#pragma once
// Stands the active children of its object in a row (horizontal) or a column
// (vertical), in sibling order, with spacing between them and padding inside
// the object's rectangle; the whole line is placed by the child alignment.
// Each child keeps its size, or takes its layout element's preferred size.
// Switching the component off leaves the children where they stand.

#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class LayoutAxis { Horizontal, Vertical };

class LayoutGroup : public Component {
public:
    float spacing = 0;
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now (the layout pass calls it every frame).
    void Arrange();

protected:
    explicit LayoutGroup(LayoutAxis axis) : axis_(axis) {}

private:
    struct Placed {
        RectTransform* rect;
        Vector2 size;
    };

    LayoutAxis axis_;
    // The children being arranged, kept between frames to spare an allocation.
    std::vector<Placed> placed_;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(LayoutAxis::Horizontal) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(LayoutAxis::Vertical) {}
};

} // namespace engine
