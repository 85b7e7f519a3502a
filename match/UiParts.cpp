/*
 * Creates interface objects under a given parent and places them through their RectTransform,
 * whose anchors decide how they follow the parent's size. Where the anchors stretch along an axis,
 * the size delta is a difference from the parent's size, hence the negative values. Picture and
 * Label come afterwards and add the visible component to an object that already exists.
 */
#include "match/UiParts.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace match {

engine::SceneObject& UiParts::At(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                                 engine::Vector2 size) {
    engine::SceneObject& object = parent.GetRuntime().CreateObject(std::move(name), &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    // No anchors are set here, unlike in the other helpers, so the size is taken as it is and does
    // not stretch with the parent.
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

engine::SceneObject& UiParts::Inside(engine::SceneObject& parent, std::string name, engine::Padding margins) {
    engine::SceneObject& object = parent.GetRuntime().CreateObject(std::move(name), &parent);
    Inset(object.AddComponent<engine::RectTransform>(), margins);
    return object;
}

void UiParts::Inset(engine::RectTransform& rect, engine::Padding margins) {
    rect.SetAnchors({0, 0}, {1, 1});
    // With margins of 10 left and 30 right in a parent 200 wide, the delta is -40 and the width
    // 160. The centre then shifts by (10 - 30) / 2 = -10, which leaves exactly 10 free on the left
    // and 30 on the right. Vertically the order is bottom minus top because y grows upwards.
    rect.SetSizeDelta({-(margins.left + margins.right), -(margins.top + margins.bottom)});
    rect.SetAnchoredPosition({(margins.left - margins.right) * 0.5f, (margins.bottom - margins.top) * 0.5f});
}

engine::SceneObject& UiParts::TopStrip(engine::SceneObject& parent, std::string name, float height, float margin,
                                       float fromTop) {
    engine::SceneObject& object = parent.GetRuntime().CreateObject(std::move(name), &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, the offset below places that edge and the height extends
    // downwards from it.
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({-2 * margin, height});
    // A margin of 8 and a fromTop of 50 put the strip's top edge 58 below the parent's.
    rect.SetAnchoredPosition({0, -(margin + fromTop)});
    return object;
}

engine::SceneObject& UiParts::BottomStrip(engine::SceneObject& parent, std::string name, float height, float margin,
                                          float fromBottom) {
    engine::SceneObject& object = parent.GetRuntime().CreateObject(std::move(name), &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({-2 * margin, height});
    // The mirror of TopStrip: the pivot is on the bottom edge, so a positive offset raises the
    // strip.
    rect.SetAnchoredPosition({0, margin + fromBottom});
    return object;
}

engine::Image& UiParts::Picture(engine::SceneObject& object, std::shared_ptr<engine::Sprite> sprite,
                                engine::Color color) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    // Takes no pointer hits, so a picture laid over a button does not block it; a caller that
    // wants it clickable must turn this on again.
    image.raycastTarget = false;
    return image;
}

engine::Text& UiParts::Label(engine::SceneObject& object, int fontSize, engine::Color color,
                             engine::TextAnchor alignment) {
    engine::Text& text = object.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = alignment;
    text.raycastTarget = false;
    return text;
}

} // namespace match
