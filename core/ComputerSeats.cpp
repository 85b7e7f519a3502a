/*
 * Passes class-wide game events on to computer players through a heap-allocated group that deletes
 * itself. Each seat points at its group and the group lists its seats; Join and Leave change both
 * sides together. Subscribe fills the list before Connect hooks up the events, whose handlers
 * capture the group's address.
 */
#include "core/ComputerSeats.h"

#include <utility>

#include "core/Game.h"
#include "core/IAPlayer.h"
#include "core/Offer.h"
#include "core/Trade.h"

void ComputerSeats::Subscribe(std::span<const std::unique_ptr<Player>> players) {
  // The group is made at the first computer player, so a match without one creates and connects
  // nothing.
  ComputerSeats* group = nullptr;
  for (const auto& player : players) {
    IAPlayer* seat = player->AsIA();
    if (seat == nullptr) continue;
    if (group == nullptr) {
      group = new ComputerSeats();
      group->seats.reserve(players.size());
    }
    group->Join(*seat);
  }
  if (group != nullptr) group->Connect();
}

void ComputerSeats::Subscribe(IAPlayer& seat) {
  auto* group = new ComputerSeats();
  group->Join(seat);
  group->Connect();
}

void ComputerSeats::Join(IAPlayer& seat) {
  // Leaving first keeps a seat in one list only, and deletes the former group if this was its last
  // seat.
  if (seat.seats != nullptr) Leave(seat);
  seat.seats = this;
  seats.push_back(&seat);
}

void ComputerSeats::Leave(IAPlayer& seat) {
  // The group is saved before the seat's pointer is cleared, and must not be used once the delete
  // has run.
  ComputerSeats* group = std::exchange(seat.seats, nullptr);
  std::erase(group->seats, &seat);
  if (group->seats.empty()) delete group;
}

IAPlayer* ComputerSeats::Seat(Player& player) const {
  // A computer player is in this group exactly when it points at it.
  IAPlayer* seat = player.AsIA();
  return seat != nullptr && seat->seats == this ? seat : nullptr;
}

void ComputerSeats::Connect() {
  // The event belongs to the class, not to one match, so Seat drops human players and seats of
  // other groups.
  startTurnBeforeMove = Game::onStartTurnBeforeMove.Connect([this](Game& game) {
    if (IAPlayer* seat = Seat(game.GetActualPlayer())) seat->OnStartTurnBeforeMove(game);
  });
  startTurnAfterMove = Game::onStartTurnAfterMove.Connect([this](Game& game) {
    if (IAPlayer* seat = Seat(game.GetActualPlayer())) seat->OnStartTurnAfterMove(game);
  });
  emptyObtainable =
      Game::onEmptyObtainable.Connect([this](Game& game, const PlayerActions& actions, ObtainableTile& tile) {
        if (IAPlayer* seat = Seat(game.GetActualPlayer())) seat->OnEmptyObtainable(game, actions, tile);
      });
  auctionStarted = Game::onAuctionStarted.Connect([this](const std::shared_ptr<Auction>& auction, Player& first) {
    // The loop walks the list itself, so a handler must not add or remove seats of this group
    // meanwhile.
    for (IAPlayer* seat : seats) seat->OnAuctionStart(auction, first);
  });
  auctionPlayerTurnStarted = Game::onAuctionPlayerTurnStarted.Connect([this](Player& bidder) {
    if (IAPlayer* seat = Seat(bidder)) seat->OnAuctionPlayerTurnStarted(bidder);
  });
  auctionEnded = Game::onAuctionEnded.Connect([this](Player* winner, ObtainableTile& tile, std::int32_t bid) {
    for (IAPlayer* seat : seats) seat->OnAuctionEnded(winner, tile, bid);
  });
  playerMakesOffer = Game::onPlayerMakesOffer.Connect([this](const std::shared_ptr<Trade>& trade) {
    if (IAPlayer* seat = Seat(trade->GetToPlayerOffer().GetPlayer())) seat->OnPlayerMakesOffer(trade);
  });
}
