// Every other player still in the match pays the player `cash`.
#pragma once

#include <cstdint>

#include "core/Actions/CardActions/CardAction.h"

class FromPlayersCashCardAction : public CardAction {
 public:
  explicit FromPlayersCashCardAction(std::int32_t cash) : cash(cash) {}
  void DoAction(Game& game, Player& player) override;

 private:
  std::int32_t cash;
};
