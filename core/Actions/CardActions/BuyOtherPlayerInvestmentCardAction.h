// Buys another player's chosen investment together with its property, when
// nobody owns that property yet: the investor gets his amount back, the buyer
// pays the price to the bank pot. A choice serves once.
#pragma once

#include <memory>

#include "core/Actions/CardActions/ObtainableCardAction.h"

class Investment;

class BuyOtherPlayerInvestmentCardAction : public ObtainableCardAction {
 public:
  explicit BuyOtherPlayerInvestmentCardAction(Player* owner) : ObtainableCardAction(owner) {}

  void DoAction(Game& game, Player& player) override;
  // Keeps the investment when its owner is not the keeper.
  void SelectInvestment(std::shared_ptr<Investment> chosen);

 private:
  std::shared_ptr<Investment> investment;
};
