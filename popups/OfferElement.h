#pragma once
// One chip of a trade offer: a property (its name on its group colour) or a
// side's cash (white). Its close button takes it back out of the offer.

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace popups {

class OfferElement : public engine::Component {
public:
    engine::Ref<engine::Text> elementName;
    engine::Ref<engine::Image> elementImage;
    engine::Ref<engine::Button> elementCloseButton;

    // The board position of the chip's property; 0 for a cash chip.
    void SetIndex(std::int32_t position) { index = position; }
    std::int32_t GetIndex() const { return index; }
    // Destroys the chip.
    void Close() {
        GetObject().SetActive(false);
        GetObject().Destroy();
    }

private:
    std::int32_t index = 0;
};

} // namespace popups
