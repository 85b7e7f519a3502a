// Turns a chosen investment of the keeper into his property, when nobody owns
// that property yet; a choice serves once.
#pragma once

#include <memory>

#include "core/Actions/CardActions/ObtainableCardAction.h"

class Investment;

class GetPropertyCardAction : public ObtainableCardAction {
 public:
  explicit GetPropertyCardAction(Player* owner) : ObtainableCardAction(owner) {}

  void DoAction(Game& game, Player& player) override;
  // Keeps the investment when its owner is the keeper.
  void SelectInvestment(std::shared_ptr<Investment> chosen);

 private:
  std::shared_ptr<Investment> investment;
};
