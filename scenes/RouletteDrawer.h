#pragma once
// One face of the turn-order wheel, for one number of players: segment i in
// player i's colour, with player i's type icon on it. Its object carries the
// fading group through which the wheel fades its faces out.

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "scenes/PlayerSelectPrefab.h"

#include <vector>

namespace scenes {

class RouletteDrawer : public engine::Component {
public:
    // Set when the face is built, one per segment.
    std::vector<engine::Ref<engine::Image>> playersHolderImage;
    std::vector<engine::Ref<engine::Image>> playersTypeImages;

    // Shows the face in the players' colours and icons, in their order.
    void DrawRoulette(const std::vector<PlayerSelectPrefab*>& players);
};

} // namespace scenes
