// Passing the start tile: pays the rules' salary and raises onPaySalary.
#pragma once

#include "core/Actions/TileActions/TileAction.h"

class PaySalaryAction : public CopyableTileAction<PaySalaryAction> {
 public:
  PaySalaryAction() = default;
  void DoAction(Game& game, Player& player) override;
};
