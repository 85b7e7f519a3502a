// Places an investment of the actual player on the landed property (which
// stays unowned): price to the bank pot, onTileInvested, then the state
// StartTurnAfterMove.
#pragma once

#include "core/Actions/PlayerActions/PlayerAction.h"

class InvestAction : public PlayerAction {
 public:
  explicit InvestAction(ObtainableTile& tile) : PlayerAction(tile) {}

  bool DoAction(Game& game) override;
};
