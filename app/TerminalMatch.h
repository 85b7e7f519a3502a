// Plays one whole match in the terminal with a simple scripted host: random
// dice, every seat buys what it can afford, drawn cards' actions run (the
// first choice of a card that offers two), every auction is bid up in small
// steps, a debt is settled by mortgaging or bankruptcy, and every turn ends.
// Each event of the match is printed as one text line; the last line names
// the winner.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameHost.h"

class Card;
class Game;
class Player;
class RouletteResultAction;
class SemaphoreAction;

class TerminalMatch {
 public:
  TerminalMatch(std::ostream& out, std::uint32_t seed);
  ~TerminalMatch();

  // Plays the board with the rules and the given seat names until one player
  // is left or `maxTurns` turns were played; returns the winner's name (the
  // richest player when the turn limit ends the match).
  std::string Play(nlohmann::ordered_json board, nlohmann::ordered_json rules, const std::vector<std::string>& seats,
                   int maxTurns);

 private:
  // The host side the rules engine needs: the dice bounds and the end-of-frame deferral.
  class Host : public GameHost {
   public:
    int MinDice() const override { return 2; }
    int MaxDice() const override { return 12; }
    void DelayedMethod(std::function<void()> action) override { deferred.push_back(std::move(action)); }
    bool HoldsMatch() const override { return true; }
    std::deque<std::function<void()>> deferred;
  };

  void Subscribe();
  void PlayTurn();
  // Runs what the landing handed to the host: drawn cards, semaphore taxes, auctions.
  void SettlePending();
  void PlayRoulette(RouletteResultAction& bet);
  void RunAuction();
  void SettleDebt(Player& player);
  std::string Money(std::int32_t amount) const;

  std::ostream& out;
  std::mt19937 dice;
  Host host;
  std::unique_ptr<Game> game;
  std::vector<std::shared_ptr<void>> connections;
  std::deque<Card*> drawnCards;
  std::deque<std::shared_ptr<SemaphoreAction>> semaphores;
  std::vector<std::function<void()>> landingChoices;
  bool ended = false;
};
