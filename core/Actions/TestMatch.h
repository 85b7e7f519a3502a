// A small match for the tests of tiles, cards, actions, auctions and trades:
// the tiny fixture ring and the full fixture rules read from their files, a
// passive host (dice bounds 2 and 12, deferred work kept until the test runs
// it, a match always held) and a scripted random source (with nothing queued
// every draw answers its lower bound, so the decks keep document order).
// Class-wide events are cleared when it goes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Actions/CardActions/CardAction.h"
#include "core/Actions/TileActions/TileAction.h"
#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/GameHost.h"
#include "core/Investment.h"
#include "core/Player.h"
#include "core/ScriptedRandom.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Tiles/Tile.h"

class TestMatch : public GameHost {
 public:
  // `cash` for every seat; seats are named "p0", "p1", ...
  explicit TestMatch(int seats = 2, std::int32_t cash = 1000, const std::string& board = "TinyBoard.json") {
    auto scripted = std::make_unique<ScriptedRandom>();
    random = scripted.get();
    Game::Players players;
    for (int i = 0; i < seats; ++i) players.push_back(std::make_unique<Player>("p" + std::to_string(i), cash, i));
    match = std::make_unique<Game>(std::move(players), ReadFixture(board), GameConfig(ReadFixture("Rules.json")), *this,
                                   std::move(scripted));
  }
  ~TestMatch() override {
    match.reset();
    Game::UnSuscribeEventFromGame();
  }

  static DocumentReader::Json ReadFixture(const std::string& name) {
    return DocumentReader::ParseFile(name, std::string(CORE_TESTDATA_DIR) + "/" + name);
  }

  Game& game() { return *match; }
  Player& player(int seat) { return *match->GetPlayers().at(static_cast<std::size_t>(seat)); }
  ScriptedRandom& draws() { return *random; }
  GameConfig& rules() { return match->GetGameConfig(); }

  // The board tile with this id, as its class (the id must exist).
  template <typename TileClass = Tile>
  TileClass& tile(const std::string& id) {
    Tile* found = match->FindTile(id);
    if (found == nullptr) throw std::logic_error("no tile " + id);
    return static_cast<TileClass&>(*found);
  }

  // Gives `player` the property, as a purchase would, without charging him.
  template <typename TileClass>
  TileClass& Own(Player& owner, TileClass& property) {
    owner.AddTile(property);
    property.SetOwner(*match, &owner);
    return property;
  }

  // Places an investment of `investor` on the property, linked from both sides.
  std::shared_ptr<Investment> Invest(Player& investor, ObtainableTile& property, std::int32_t amount) {
    auto investment = std::make_shared<Investment>(investor, property, amount);
    investor.AddInvestment(investment);
    property.SetInvestment(investment);
    return investment;
  }

  // Runs every action of `tile` for `player` as a landing (or a pass).
  void Land(Player& walker, Tile& on, bool landed = true) {
    for (auto& action : on.GetActions(*match, landed)) action->DoAction(*match, walker);
  }

  // Runs the work the match deferred, in order.
  void RunDeferred() {
    while (!deferred.empty()) {
      auto work = std::move(deferred.front());
      deferred.erase(deferred.begin());
      work();
    }
  }

  std::int32_t MinDice() const override { return 2; }
  std::int32_t MaxDice() const override { return 12; }
  void DelayedMethod(std::function<void()> action) override { deferred.push_back(std::move(action)); }
  bool HoldsMatch() const override { return holdsMatch; }

  bool holdsMatch = true;

 private:
  std::unique_ptr<Game> match;
  ScriptedRandom* random = nullptr;
  std::vector<std::function<void()>> deferred;
};
