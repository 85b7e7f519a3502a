// A card that stays in its drawer's hand to be used later (jail card, the
// kept investment cards). While held it is out of the discard pile.
#pragma once

#include "core/Cards/Card.h"

class Player;

class ObtainableCard : public Card {
 public:
  ObtainableCard(const DocumentReader& element, CardType cardType) : Card(element, cardType) {}

  Player* GetOwner() const { return owner; }
  void SetOwner(Player* player) { owner = player; }

  ObtainableCard* AsObtainable() override { return this; }

 protected:
  Player* owner = nullptr;
};
