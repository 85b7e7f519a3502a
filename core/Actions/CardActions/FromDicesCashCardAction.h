// Pays the player `cash` after an even last throw; after an odd one he pays it.
#pragma once

#include <cstdint>

#include "core/Actions/CardActions/CardAction.h"

class FromDicesCashCardAction : public CardAction {
 public:
  explicit FromDicesCashCardAction(std::int32_t cash) : cash(cash) {}
  void DoAction(Game& game, Player& player) override;

 private:
  std::int32_t cash;
};
