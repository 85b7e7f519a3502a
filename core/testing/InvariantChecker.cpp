/*
 * Tests the state of the match after its events: the current player, who holds which tile, the
 * buildings and the cash. For cash it keeps its own account per player in expectedCash, opened
 * with the cash at construction and moved only by amounts that events and the host report. A
 * change nobody reported thus shows as a difference. The handlers that note changes must run
 * before the check of the same event. The first breach is kept as the failure and stops the host.
 */
#include "core/testing/InvariantChecker.h"

#include <algorithm>
#include <limits>

#include "core/Auction.h"
#include "core/Game.h"
#include "core/Investment.h"
#include "core/Neighbor.h"
#include "core/Offer.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Trade.h"
#include "core/testing/HeadlessHost.h"

namespace {

std::string NameOf(const Player* player) { return player == nullptr ? std::string("nobody") : player->GetName(); }

}  // namespace

InvariantChecker::InvariantChecker(Game& game, HeadlessHost& host) : game(game), host(host) {
  for (const auto& player : game.GetPlayers()) expectedCash[player.get()] = player->GetCash();
  Subscribe(host);
}

// The delta is signed: what a player pays is passed as a negative amount.
void InvariantChecker::Expect(const Player& player, std::int64_t delta) { expectedCash[&player] += delta; }

void InvariantChecker::Fail(const char* event, const std::string& what) {
  // One check can find several breaches and still goes through to its end; only the first is kept.
  if (failure.empty()) failure = std::string("after ") + event + ": " + what;
  host.StopPlaying();
}

// The order matters for the message: when several rules are broken at once, the earliest test here
// names the failure.
void InvariantChecker::Check(const char* event, bool compareCash) {
  ++eventsChecked;
  CheckActualPlayer(event);
  CheckOwnership(event);
  CheckBuildings(event);
  if (compareCash) CheckCash(event);
}

void InvariantChecker::CheckActualPlayer(const char* event) {
  const auto& players = game.GetPlayers();
  const std::int32_t index = game.GetActualPlayerIndex();
  // A negative index is caught before the cast to an unsigned type would turn it into a huge one.
  // Returning here keeps the lookup below within the seats.
  if (index < 0 || static_cast<std::size_t>(index) >= players.size()) {
    Fail(event, "actual player index " + std::to_string(index) + " out of the seats");
    return;
  }
  // Compares addresses, so another player with the same name would not pass.
  if (&game.GetCurrentPlayer() != players[static_cast<std::size_t>(index)].get())
    Fail(event, "actual player " + game.GetCurrentPlayer().GetName() + " is not the seat at index " + std::to_string(index));
}

// Ownership is stored twice, in the player's holdings and in the tile, so it is tested both ways:
// first each held tile against its owner, then each owned tile of the board against the holdings.
void InvariantChecker::CheckOwnership(const char* event) {
  // A tile a lost player may still hold: one waiting for, or under, its auction.
  const std::shared_ptr<Auction>& auction = game.GetActualAuction();
  const auto& queue = game.GetAuctionQueue();
  auto awaitsAuction = [&](const ObtainableTile* tile) {
    return (auction != nullptr && &auction->GetTile() == tile) || std::find(queue.begin(), queue.end(), tile) != queue.end();
  };

  std::unordered_map<const ObtainableTile*, const Player*> holder;
  for (const auto& player : game.GetPlayers()) {
    for (const ObtainableTile* tile : player->GetOwnedTiles()) {
      // When the tile is already in the map, emplace leaves the first holder in place, so the
      // message can name both.
      const auto [held, inserted] = holder.emplace(tile, player.get());
      if (!inserted) Fail(event, tile->GetId() + " held by " + NameOf(held->second) + " and " + player->GetName());
      if (tile->GetOwner() != player.get())
        Fail(event, tile->GetId() + " in " + player->GetName() + "'s holdings but owned by " + NameOf(tile->GetOwner()));
      // A lost player may hold tiles in three cases: the match is over, his bankruptcy is the
      // event being checked, or the tile waits for its auction.
      const bool mayStillHold = matchOver || player.get() == announcedBankrupt || awaitsAuction(tile);
      if (player->HasLost() && !mayStillHold) Fail(event, player->GetName() + " has lost but still holds " + tile->GetId());
    }
  }
  for (const auto& tile : game.GetBoard()) {
    const ObtainableTile* property = tile->AsObtainable();
    if (property == nullptr || property->GetOwner() == nullptr) continue;
    const auto held = holder.find(property);
    // A holder who is not the owner was already reported by the loop above, so finding any holder
    // is enough here.
    if (held != holder.end()) continue;
    // The tile under auction has left its lost owner's holdings already.
    if (property->GetOwner()->HasLost() && awaitsAuction(property)) continue;
    Fail(event, property->GetId() + " owned by " + property->GetOwner()->GetName() + " but not in his holdings");
  }
}

void InvariantChecker::CheckBuildings(const char* event) {
  for (const auto& group : game.GetNeighbors()) {
    // These starting values give way to the first street. A group without streets keeps most at 0
    // and is skipped below.
    std::int32_t fewest = std::numeric_limits<std::int32_t>::max();
    std::int32_t most = 0;
    for (const Tile* tile : group->GetTiles()) {
      const BuildingTile* street = tile->AsBuilding();
      if (street == nullptr) continue;
      const std::int32_t built = street->GetAmountBuilt();
      if (built < 0 || built > street->GetMaxAmountBuilt())
        Fail(event, street->GetId() + " carries " + std::to_string(built) + " buildings, outside 0.." +
                        std::to_string(street->GetMaxAmountBuilt()));
      fewest = std::min(fewest, built);
      most = std::max(most, built);
    }
    if (most == 0) continue;
    // Streets with 2, 3 and 3 buildings pass; 1 and 3 fail.
    if (most - fewest > 1)
      Fail(event, "group " + group->GetId() + " built unevenly: " + std::to_string(fewest) + " to " + std::to_string(most));
    // Reached only when a street carries buildings, so the group has a first tile. Its owner is
    // the candidate, and IsOwner then answers for the group.
    const Player* owner = group->GetTiles().front()->AsObtainable()->GetOwner();
    if (owner == nullptr || !group->IsOwner(*owner)) Fail(event, "group " + group->GetId() + " has buildings but no single owner");
  }
}

void InvariantChecker::CheckCash(const char* event) {
  for (const auto& player : game.GetPlayers()) {
    // A player who began with 1500 and was reported paying 50 must now have exactly 1450.
    const std::int64_t expected = expectedCash[player.get()];
    if (expected != player->GetCash())
      Fail(event, player->GetName() + " has " + std::to_string(player->GetCash()) + " but the reported changes make " +
                      std::to_string(expected));
  }
}

void InvariantChecker::Subscribe(HeadlessHost& host) {
  connections.Listen(host.onUnreportedCashChange, [this](Player& player, std::int32_t delta) { Expect(player, delta); });
  // Subscribed first, so that each event's notes are taken before its check.
  NoteReportedChanges();
  // The events differ in their argument types, so a generic lambda subscribes to each, and the
  // addresses are compared as untyped pointers.
  Game::VisitEvents([this](const char* name, auto& event) {
    // Raised inside a payment, before the payment's own event reports it.
    const bool compareCash = static_cast<const void*>(&event) != &Game::onPlayerHasNegativeCash;
    connections.Listen(event, [this, name, compareCash](auto&&...) {
      Check(name, compareCash);
      // The bankrupt keeps his tiles only while his own announcement is checked.
      announcedBankrupt = nullptr;
    });
  });
}

void InvariantChecker::NoteReportedChanges() {
  // Events that report cash changes (the roulette's result and a computer's
  // buildings repeat an onPlayerGainsMoney already counted).
  connections.Listen(Game::onTileBought,
                     [this](Game&, Player& player, ObtainableTile&, std::int32_t amount) { Expect(player, -amount); });
  // An investment without an owner moves nobody's cash.
  connections.Listen(Game::onTileInvested, [this](Game&, Investment& investment) {
    if (investment.GetOwner() != nullptr) Expect(*investment.GetOwner(), -investment.GetAmount());
  });
  // The winner is null when nobody won the tile, and then no cash moves.
  connections.Listen(Game::onAuctionEnded, [this](Player* winner, ObtainableTile&, std::int32_t bid) {
    if (winner != nullptr) Expect(*winner, -bid);
  });
  // Rent and company payments move the same amount from the occupier to the owner, so one handler
  // serves both events.
  auto payment = [this](Player& occupier, Player& owner, std::int32_t amount, ObtainableTile&) {
    Expect(occupier, -amount);
    Expect(owner, amount);
  };
  connections.Listen(Game::onPayRent, payment);
  connections.Listen(Game::onPayCompany, payment);
  auto gain = [this](Player& player, std::int32_t amount) { Expect(player, amount); };
  connections.Listen(Game::onPaySalary, gain);
  connections.Listen(Game::onPaySalaryLanded, gain);
  connections.Listen(Game::onPlayerGainsMoney, gain);
  // The amount is added as it comes, so a tax that costs the player has to arrive negative.
  connections.Listen(Game::onPayTax, [this](Player& player, std::int32_t amount, TaxTile&) { Expect(player, amount); });
  connections.Listen(Game::onBuyOtherPlayerInvestment,
                     [this](Player& owner, ObtainableTile&, std::int32_t amount) { Expect(owner, amount); });
  // Serves both directions, because the amount carries its own sign: cash received is positive,
  // cash paid negative.
  auto mortgage = [this](Player& player, ObtainableTile&, std::int32_t amount) { Expect(player, amount); };
  connections.Listen(Game::onPlayerMortgaged, mortgage);
  connections.Listen(Game::onPlayerUnmortaged, mortgage);
  connections.Listen(Game::onPlayerPaysAnotherPlayer, [this](Player& payer, Player& receiver, std::int32_t cash) {
    Expect(payer, -cash);
    Expect(receiver, cash);
  });
  connections.Listen(Game::onPlayerAcceptsOffer, [this](const std::shared_ptr<Trade>& trade) {
    const Offer& from = trade->GetFromPlayerOffer();
    const Offer& to = trade->GetToPlayerOffer();
    // Each side gains what the other offers and loses its own offer: 200 against 50 gives -150
    // here and +150 below. Widening before the subtraction keeps it from overflowing.
    Expect(from.GetPlayer(), static_cast<std::int64_t>(to.GetCash()) - from.GetCash());
    Expect(to.GetPlayer(), static_cast<std::int64_t>(from.GetCash()) - to.GetCash());
  });

  // The bankrupt hands his tiles over after the announcement; the last one keeps them.
  connections.Listen(Game::onPlayerBankrupt, [this](Player& player) { announcedBankrupt = &player; });
  // Set before the check of this same event, and it stays set for later ones, so tiles left with a
  // lost player no longer count as a breach.
  connections.Listen(Game::onEndGame, [this](Game&) { matchOver = true; });
}
