// Pays the player `cashForInvestment` per investment he holds.
#pragma once

#include <cstdint>

#include "core/Actions/CardActions/CardAction.h"

class CashForInvestmentCardAction : public CardAction {
 public:
  explicit CashForInvestmentCardAction(std::int32_t cashForInvestment) : cashForInvestment(cashForInvestment) {}
  void DoAction(Game& game, Player& player) override;

 private:
  std::int32_t cashForInvestment;
};
