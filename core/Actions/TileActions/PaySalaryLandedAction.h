// Stopping on the start tile: pays the landing salary and raises onPaySalaryLanded.
#pragma once

#include "core/Actions/TileActions/TileAction.h"

class PaySalaryLandedAction : public CopyableTileAction<PaySalaryLandedAction> {
 public:
  PaySalaryLandedAction() = default;
  void DoAction(Game& game, Player& player) override;
};
