/*
 * Keeps anchors, pivot, offset and size delta, and derives the object's local position from them
 * and the parent's rectangle. The setters store a value and call Apply, which hands the parent's
 * rectangle to PlaceIn. Sizes are not stored: GetSize and GetRect work them out on each call by
 * climbing the parents. A setter places this object only, so children keep their old positions
 * until they are placed themselves.
 */
#include "engine/ui/RectTransform.h"

#include "engine/runtime/SceneObject.h"

namespace engine {

void RectTransform::SetAnchorMin(Vector2 anchor) {
    anchorMin_ = anchor;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    anchorMax_ = anchor;
    Apply();
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    Apply();
}

void RectTransform::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition_ = position;
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    Apply();
}

void RectTransform::SetSize(Vector2 size) {
    // Solves the sum in RectWithin for sizeDelta; without a parent rectangle the anchors' span
    // counts as 0.
    RectTransform* parent = GetParentRect();
    Vector2 parentSize = parent ? parent->GetSize() : Vector2{};
    SetSizeDelta({size.x - parentSize.x * (anchorMax_.x - anchorMin_.x),
                  size.y - parentSize.y * (anchorMax_.y - anchorMin_.y)});
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {};
    sizeDelta_ = {};
    Apply();
}

void RectTransform::SetLayout(Vector2 anchor, Vector2 sizeDelta, Vector2 anchoredPosition, const Rect& parentRect) {
    // Takes the parent's rectangle from the caller, which spares the climb that Apply would make.
    anchorMin_ = anchor;
    anchorMax_ = anchor;
    sizeDelta_ = sizeDelta;
    anchoredPosition_ = anchoredPosition;
    PlaceIn(parentRect);
}

RectTransform* RectTransform::GetParentRect() const {
    SceneObject* parent = GetObject().GetParent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::GetSize() const {
    RectTransform* parent = GetParentRect();
    return RectWithin(parent ? parent->GetSize() : Vector2{}).Size();
}

Rect RectTransform::GetRect() const {
    RectTransform* parent = GetParentRect();
    return RectWithin(parent ? parent->GetSize() : Vector2{});
}

Rect RectTransform::RectWithin(Vector2 parentSize) const {
    Vector2 size{parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    // The lower-left corner lies pivot times size before the origin: width 400 with pivot 0.5
    // starts at -200.
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::Apply() {
    // Without a parent rectangle the transform keeps the position it has.
    if (RectTransform* parent = GetParentRect()) PlaceIn(parent->GetRect());
}

void RectTransform::PlaceIn(const Rect& area) {
    // The pivot picks the point between the two anchors; when they coincide it has no effect here.
    Vector2 reference{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                      anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    Transform& transform = GetObject().GetTransform();
    // Read first so that z survives the write below.
    Vector3 position = transform.GetLocalPosition();
    position.x = area.x + area.width * reference.x + anchoredPosition_.x;
    position.y = area.y + area.height * reference.y + anchoredPosition_.y;
    transform.SetLocalPosition(position);
}

} // namespace engine
