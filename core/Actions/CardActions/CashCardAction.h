// Pays the player `cash` (negative: charges him) and raises onPlayerGainsMoney.
#pragma once

#include <cstdint>

#include "core/Actions/CardActions/CardAction.h"

class CashCardAction : public CardAction {
 public:
  explicit CashCardAction(std::int32_t cash) : cash(cash) {}
  void DoAction(Game& game, Player& player) override;

 private:
  std::int32_t cash;
};
