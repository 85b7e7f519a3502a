// Places the keeper's next investment on a chosen tile at a share of its
// price (the rule's whole percent, divided by 100 first). A choice serves once.
#pragma once

#include "core/Actions/CardActions/ObtainableCardAction.h"

class ObtainableTile;

class PayHalfNextInvestmentCardAction : public ObtainableCardAction {
 public:
  explicit PayHalfNextInvestmentCardAction(Player* owner) : ObtainableCardAction(owner) {}

  void DoAction(Game& game, Player& player) override;
  // Keeps the tile when it carries no investment.
  void SelectTile(ObtainableTile& chosen);

 private:
  ObtainableTile* tile = nullptr;
};
