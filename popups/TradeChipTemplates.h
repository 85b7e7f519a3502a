#pragma once
// The templates of what the trade dialog makes while the match runs: the
// chip of a property or of cash in the offer (its colour swatch, name and
// close button) and a check box's mark, from pictures drawn when the dialog
// is built.

#include "app/GamePictures.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Vector2.h"

namespace popups {

struct TradeChipTemplates {
    static constexpr engine::Vector2 kChip{440, 60};
    static constexpr engine::Vector2 kCheckMark{34, 34};

    static engine::Prefab OfferChip(app::GamePictures& pictures);
    static engine::Prefab CheckMark(app::GamePictures& pictures);
};

} // namespace popups
