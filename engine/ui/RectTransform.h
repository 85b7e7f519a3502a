#pragma once
// The rectangle of an interface object inside its parent's rectangle. The
// anchors are fractions of the parent's rectangle; the anchored position is
// the offset of the pivot from the anchors' reference point; the size is the
// anchors' span plus sizeDelta. Setting any of them places the object's
// transform at once (local x and y; z is kept), so interface objects have
// real world positions for the camera and the tokens.

#include "engine/runtime/Component.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector2 GetAnchorMin() const { return anchorMin_; }
    Vector2 GetAnchorMax() const { return anchorMax_; }
    Vector2 GetPivot() const { return pivot_; }
    Vector2 GetAnchoredPosition() const { return anchoredPosition_; }
    Vector2 GetSizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 sizeDelta);
    // Makes the rectangle this size with the current anchors.
    void SetSize(Vector2 size);
    // Fills the parent's rectangle exactly.
    void Stretch();
    // Sets both anchors to one point, the size and the anchored position at
    // once, placed within the parent's rectangle (a layout group's children).
    void SetLayout(Vector2 anchor, Vector2 sizeDelta, Vector2 anchoredPosition, const Rect& parentRect);

    Vector2 GetSize() const;
    // In the object's own local terms: the pivot is at (0, 0).
    Rect GetRect() const;
    // The same, inside a parent rectangle of the given size.
    Rect RectWithin(Vector2 parentSize) const;
    // The rectangle of the parent object, when it has one.
    RectTransform* GetParentRect() const;

    // Places the transform from the anchors within the parent's rectangle;
    // the layout pass calls it top-down so children follow parents that
    // changed size.
    void Apply();
    // The same, given the parent's rectangle (the layout pass knows it).
    void PlaceIn(const Rect& parentRect);

    void Awake() override { Apply(); }

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

} // namespace engine
