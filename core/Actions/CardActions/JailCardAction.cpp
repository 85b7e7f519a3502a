/*
 * Clears the jail time first, so the player goes free even without a jail card in hand.
 */
#include "core/Actions/CardActions/JailCardAction.h"

#include <algorithm>

#include "core/Cards/ObtainableCard.h"
#include "core/Game.h"
#include "core/Player.h"

void JailCardAction::DoAction(Game& game, Player& player) {
  player.SetJailed(0);
  const auto& hand = player.GetCards();
  const auto card = std::find_if(hand.begin(), hand.end(),
                                 [](const ObtainableCard* held) { return held->GetCardType() == CardType::Jail; });
  if (card == hand.end()) return;
  // Bound to the card itself, because removing it from the hand invalidates the iterator.
  ObtainableCard& used = **card;
  player.RemoveCard(used);
  game.ReturnCardToDiscardPile(used);
}
