#pragma once
// One entry of the trade dialog's partner list: a player's name and cash on
// a button in his colour.

#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

class Player;

namespace popups {

class PlayerToNegotiate : public engine::Component {
public:
    engine::Ref<engine::Text> playerName, playerCash;
    engine::Ref<engine::Button> playerSelectButton;
    engine::Color color;
    Player* player = nullptr;

    // Shows the player: his name, "$ " and his grouped cash (nothing after
    // the sign for 0), the button tinted in his colour.
    void SetPlayerToNegotiateData(Player& shown);
    std::string GetPlayerName() const;
};

} // namespace popups
