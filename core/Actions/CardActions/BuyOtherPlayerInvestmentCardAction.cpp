#include "core/Actions/CardActions/BuyOtherPlayerInvestmentCardAction.h"

#include "core/Game.h"
#include "core/Investment.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"

void BuyOtherPlayerInvestmentCardAction::SelectInvestment(std::shared_ptr<Investment> chosen) {
  if (chosen && chosen->GetOwner() != nullptr && chosen->GetOwner() != owner) investment = std::move(chosen);
}

void BuyOtherPlayerInvestmentCardAction::DoAction(Game& game, Player& player) {
  if (!investment || investment->GetOwner() == nullptr || investment->GetOwner() == owner) return;
  ObtainableTile* tile = investment->GetTile();
  // Only a property nobody owns can be bought with its investment.
  if (tile == nullptr || tile->GetOwner() != nullptr) return;
  const std::shared_ptr<Investment> bought = std::move(investment);
  Player& investor = *bought->GetOwner();
  const std::int32_t amount = bought->GetAmount();
  const std::int32_t price = tile->GetPrice();
  investor.AddCash(amount);
  // Handing the tile over drops the investment from the tile and from the investor's list.
  tile->SetOwner(game, &player);
  player.AddTile(*tile);
  player.AddCash(-price);
  game.AddBankPayed(price);
  bought->DeleteInvestment();
  game.OnPlayerGainsMoney(investor, amount);
  game.OnBuyOtherPlayerInvestment(player, *tile, -price);
}
