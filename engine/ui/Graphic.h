#pragma once
// Base of what an interface object shows (images, texts): a colour and
// whether it takes pointer presses. It draws itself into its rectangle.

#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;
class UiPainter;

class Graphic : public Component {
public:
    Color color = Color::White();
    // A shown graphic with this set takes the pointer presses that land on
    // it (a blocker is an image with nothing to click under it).
    bool raycastTarget = true;

    // `tint` is the colour after fading groups and the control's state.
    virtual void Paint(UiPainter& painter, const Rect& rect, const Color& tint) const = 0;
    RectTransform* GetRectTransform() const;
};

} // namespace engine
