/*
 * Carries out what a host asks for on a player's behalf: using one-time bonuses, paying bail,
 * mortgaging, trading and going bankrupt. Each operation first checks that it applies and
 * otherwise returns without changing anything or raising an event. Bankruptcy hands tiles to a
 * creditor or puts them in auctionQueue, which StartNextQueuedAuction empties one auction at a
 * time, called here and again when an auction ends.
 */
#include <algorithm>

#include "core/Auction.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Trade.h"
#include "core/Utils.h"

bool Game::UseTrickDices(Player& player, std::span<const std::int32_t> dices) {
  if (!player.CanUseTrickDices()) return false;
  // Spent before the throw, so that code run by the throw cannot use it a second time.
  player.SetCanUseTrickDices(false);
  // A refused throw keeps the bonus: nothing was thrown.
  if (!ThrowDice(player, dices)) {
    player.SetCanUseTrickDices(true);
    return false;
  }
  return true;
}

void Game::PayToExitJail(Player& player) {
  if (!player.IsJailed()) return;
  const std::int32_t bail = config.GetJailBail();
  // No check of the balance: with 30 in cash and a bail of 50 the player leaves jail at -20.
  player.AddCash(Utils::Negate(bail));
  player.SetJailed(0);
  OnPlayerGainsMoney(player, Utils::Negate(bail));
}

void Game::UseOneTimeHalfPay(Player& occupier, std::int32_t cash, Player* owner) {
  if (!occupier.CanUseOneTimeHalfPay()) return;
  occupier.SetCanUseOneTimeHalfPay(false);
  const std::int32_t percentage = config.GetOneTimeHalfPayPercentage();
  // Whole-number division twice: 40 percent gives 100 / 40 = 2, so 125 refunds 62. Above 100
  // percent the divisor is 0, and then the refund is 0 but the bonus is still spent.
  const std::int32_t divisor = percentage > 0 ? 100 / percentage : 0;
  const std::int32_t refund = divisor != 0 ? cash / divisor : 0;
  occupier.AddCash(refund);
  if (owner != nullptr) owner->AddCash(Utils::Negate(refund));
  OnPlayerHasNegativeCash(occupier);
}

void Game::UseOneTimeFreeBuilding(Player& player, BuildingTile& tile) {
  if (!player.CanUseFreeBuilding()) return;
  player.SetCanUseFreeBuilding(false);
  const std::int32_t price = tile.GetPricePerBuild();
  // The player gets the full price even when the pot holds less.
  player.AddCash(price);
  // The refund takes the bank pot down to 0 at most.
  AddBankPayed(-std::clamp(price, 0, std::max(bankPayed, 0)));
}

bool Game::Mortgage(Player& player, ObtainableTile& tile) {
  if (tile.GetOwner() != &player || tile.IsMortgaged()) return false;
  // Taken before the tile is marked, as the amount includes buildings that are gone once the
  // mortgage is done.
  const std::int32_t amount = tile.GetMortgage();
  tile.SetMortgaged();
  player.AddCash(amount);
  onPlayerMortgaged.Raise(player, tile, amount);
  return true;
}

bool Game::UnMortgage(Player& player, ObtainableTile& tile) {
  if (tile.GetOwner() != &player || !tile.IsMortgaged()) return false;
  tile.UnMortgage();
  const std::int32_t value = tile.GetMortgagePrice();
  player.AddCash(Utils::Negate(value));
  onPlayerUnmortaged.Raise(player, tile, Utils::Negate(value));
  return true;
}

// Announces the offer and moves nothing; true means it was announced, not accepted. Cash and tiles
// change hands when a listener accepts the trade.
bool Game::Trade(std::shared_ptr<::Trade> trade) {
  if (!trade) return false;
  const Offer& from = trade->GetFromPlayerOffer();
  const Offer& to = trade->GetToPlayerOffer();
  if (&from.GetPlayer() == &to.GetPlayer()) return false;
  // A side gives cash, never takes it through its own offer.
  if (from.GetCash() < 0 || to.GetCash() < 0) return false;
  onPlayerMakesOffer.Raise(trade);
  return true;
}

void Game::SetBankrupt(Player& bankruptPlayer) {
  if (bankruptPlayer.HasLost()) return;
  // Set before any event, so a nested call for the same player returns at once and PlayersLeft no
  // longer counts him.
  bankruptPlayer.SetLost(true);
  lostPlayers.push_back(&bankruptPlayer);
  onPlayerBankrupt.Raise(bankruptPlayer);

  if (PlayersLeft() < 2) {
    endGameRaised = true;
    onEndGame.Raise(*this);
  } else if (!bankruptPlayer.GetOwnedTiles().empty()) {
    // A creditor who has lost counts as the bank.
    Player* creditor = bankruptPlayer.GetDebtCollectorIsPlayer() ? bankruptPlayer.GetDebtCollector() : nullptr;
    if (creditor != nullptr && (creditor->HasLost() || creditor == &bankruptPlayer)) creditor = nullptr;
    if (creditor != nullptr) {
      // A copy, because RemoveTile shrinks the player's own list during the loop and the event
      // needs the full list afterwards.
      std::vector<ObtainableTile*> handedOver = bankruptPlayer.GetOwnedTiles();
      for (ObtainableTile* tile : handedOver) {
        bankruptPlayer.RemoveTile(*tile);
        creditor->AddTile(*tile);
        tile->SetOwner(*this, creditor);
      }
      onPlayerGetsTilesFromBankrupt.Raise(handedOver, *creditor);
    } else {
      // Queued behind any tiles still waiting, auctioned one at a time.
      const std::vector<ObtainableTile*>& holdings = bankruptPlayer.GetOwnedTiles();
      auctionQueue.insert(auctionQueue.end(), holdings.begin(), holdings.end());
      StartNextQueuedAuction();
    }
  }
  // Only the player on turn loses his move.
  if (&bankruptPlayer == actualPlayer) actualPlayerMoved = true;
}

void Game::StartNextQueuedAuction() {
  if (actualAuction || auctionQueue.empty()) return;
  std::vector<Player*> bidders = PlayersInMatch();
  // With nobody to bid against, the waiting tiles are dropped from the queue and stay with their
  // present owner.
  if (endGameRaised || bidders.size() < 2) {
    auctionQueue.clear();
    return;
  }
  ObtainableTile& tile = *auctionQueue.front();
  auctionQueue.erase(auctionQueue.begin());
  // The bank holds the tile while it is auctioned (and keeps it when nobody buys it).
  if (Player* bankrupt = tile.GetOwner()) bankrupt->RemoveTile(tile);
  tile.SetOwner(*this, nullptr);
  Player& first = *bidders.front();
  SetStartedAuction(std::make_shared<Auction>(*this, std::move(bidders), tile, first));
}
