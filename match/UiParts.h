#pragma once
// Short ways for the builders to make the interface objects of a template:
// a rectangle placed by its centre, one filling its parent inside margins,
// one along the parent's top edge, and the picture or text on it.

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace match {

struct UiParts {
    // Centred at `position` from the parent's centre.
    static engine::SceneObject& At(engine::SceneObject& parent, std::string name, engine::Vector2 position,
                                   engine::Vector2 size);
    // The parent's rectangle less the margins, following the parent's size.
    static engine::SceneObject& Inside(engine::SceneObject& parent, std::string name, engine::Padding margins = {});
    // Makes the rectangle fill its parent's less the margins.
    static void Inset(engine::RectTransform& rect, engine::Padding margins);
    // Along the parent's top (bottom) edge, as wide as the parent less the side margin.
    static engine::SceneObject& TopStrip(engine::SceneObject& parent, std::string name, float height, float margin,
                                         float fromTop = 0);
    static engine::SceneObject& BottomStrip(engine::SceneObject& parent, std::string name, float height, float margin,
                                            float fromBottom = 0);

    static engine::Image& Picture(engine::SceneObject& object, std::shared_ptr<engine::Sprite> sprite,
                                  engine::Color color = engine::Color::White());
    static engine::Text& Label(engine::SceneObject& object, int fontSize, engine::Color color,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
};

} // namespace match
