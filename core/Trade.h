// A two-sided deal between two players, proposed with Game::Trade and
// answered by the addressee with AcceptOffer or RefuseOffer. Held by
// std::shared_ptr (make it with std::make_shared or MakeRecycledShared): the
// events hand the shared trade on, so a deferred answer keeps it alive. A
// trade is answered once: after the first AcceptOffer or RefuseOffer both do
// nothing. The match may move on while an answer waits, so accepting checks
// that each side still holds the properties and kept cards it gives.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/Offer.h"

class Game;

class Trade : public std::enable_shared_from_this<Trade> {
 public:
  Trade(Game& game, Offer fromPlayer, Offer toPlayer)
      : fromPlayer(std::move(fromPlayer)), toPlayer(std::move(toPlayer)), game(game) {}

  const Offer& GetFromPlayerOffer() const { return fromPlayer; }
  const Offer& GetToPlayerOffer() const { return toPlayer; }

  // The proposer's side goes to the addressee, then the other side back;
  // then onPlayerAcceptsOffer. Returns false, moving nothing and raising
  // nothing, when a side no longer owns a property or holds a card it gives;
  // the trade then stays unanswered, for RefuseOffer.
  bool AcceptOffer();
  // Raises onPlayerRefusesOffer; nothing changes hands.
  void RefuseOffer();
  // Moves one side: cash, then each tile (SetOwner), then each card.
  void DoOwner(Player& oldOwner, Player& owner, const Offer::Tiles& tiles, const Offer::Cards& cards,
               std::int32_t cash);

 private:
  Offer fromPlayer;
  Offer toPlayer;
  Game& game;
  bool answered = false;
};
