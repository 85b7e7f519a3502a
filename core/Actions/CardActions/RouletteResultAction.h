// The pending bet of a player who reached the roulette: the dialog takes the
// stake, spins, and applies each outcome here (a double-bid outcome raises the
// multiplier and asks for another spin). The bet is settled once: after the
// first outcome that moves cash, DoAction does nothing.
#pragma once

#include <cstdint>

#include "core/RouletteResult.h"

class Game;
class Player;

class RouletteResultAction {
 public:
  RouletteResultAction(Game& game, Player& player) : game(game), player(player) {}
  virtual ~RouletteResultAction() = default;

  // rouletteMinBid <= amount <= rouletteMaxBid.
  virtual bool CanBidAmount(std::int32_t amount) const;
  // Applies the outcome for the stake; false, with nothing changed, for a
  // refused stake, a settled bet or a player no longer on turn.
  virtual bool DoAction(RouletteResult rouletteResult, std::int32_t bidAmount);

  Player& GetPlayer() const { return player; }
  std::int32_t GetMultiplier() const { return multiplier; }

 private:
  Game& game;
  Player& player;
  std::int32_t multiplier = 1;
  bool settled = false;
};
