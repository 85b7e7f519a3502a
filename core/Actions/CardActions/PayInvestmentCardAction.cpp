/*
 * Takes the smallest amount among the player's investments from his cash, adds it to the bank pot
 * and reports it as a negative gain. The investments themselves stay as they are.
 */
#include "core/Actions/CardActions/PayInvestmentCardAction.h"

#include <algorithm>

#include "core/Game.h"
#include "core/Investment.h"
#include "core/Player.h"

void PayInvestmentCardAction::DoAction(Game& game, Player& player) {
  const auto& investments = player.GetOwnedInvestments();
  // With an empty list min_element would return end(), which must not be dereferenced below.
  if (investments.empty()) return;
  // min_element keeps the first of equal amounts.
  const auto smallest = std::min_element(investments.begin(), investments.end(), [](const auto& a, const auto& b) {
    return a->GetAmount() < b->GetAmount();
  });
  const std::int32_t amount = (*smallest)->GetAmount();
  player.AddCash(-amount);
  game.AddBankPayed(amount);
  game.OnPlayerGainsMoney(player, -amount);
}
