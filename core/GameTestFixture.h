// Test support for the match tests: a recording host, the tiny fixture board
// with the fixture rules, a scripted random source, and a recorder of which
// events were raised. Header-only; used by the *_test.cpp files of the match.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/ScriptedRandom.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/Tile.h"
#include "core/testing/EventRecorder.h"

// A host with the application's dice bounds; deferred actions wait for RunFrame.
class TestHost : public GameHost {
 public:
  int MinDice() const override { return 2; }
  int MaxDice() const override { return 12; }
  void DelayedMethod(std::function<void()> action) override { deferred.push_back(std::move(action)); }
  bool HoldsMatch() const override { return true; }

  std::vector<std::function<void()>> deferred;
};

inline DocumentReader::Json LoadFixture(const std::string& name) {
  return DocumentReader::ParseFile(name, std::string(CORE_TESTDATA_DIR) + "/" + name);
}

// A match of the tiny board (see testdata/README.md) with scripted randomness:
// with nothing queued, shuffles keep the document order.
//
//    0 cornerStart    1 streetA1 (A)   2 cardTile0 (deck 0)  3 streetA2 (A)
//    4 taxPlain       5 companyCount   6 cornerJail          7 streetB1 (B)
//    8 streetB2 (B)   9 streetB3 (B)  10 companyDice        11 cornerFree
//   12 taxSemaphore  13 roulette      14 cardTile1 (deck 1) 15 cornerGoToJail
class MatchTest : public ::testing::Test {
 protected:
  void SetUp() override { Game::UnSuscribeEventFromGame(); }
  void TearDown() override { Game::UnSuscribeEventFromGame(); }

  // Builds the match; `editRules` may change the fixture rules first.
  Game& Build(int seats = 2, const std::function<void(DocumentReader::Json&)>& editRules = {},
              DocumentReader::Json board = LoadFixture("TinyBoard.json")) {
    DocumentReader::Json rules = LoadFixture("Rules.json");
    if (editRules) editRules(rules);
    Game::Players players;
    for (int i = 0; i < seats; ++i) players.push_back(std::make_unique<Player>("P" + std::to_string(i), 1500, i));
    auto scripted = std::make_unique<ScriptedRandom>();
    random = scripted.get();
    game = std::make_unique<Game>(std::move(players), std::move(board), GameConfig(std::move(rules)), host,
                                  std::move(scripted));
    return *game;
  }

  Player& P(int seat) { return *game->GetPlayers()[static_cast<std::size_t>(seat)]; }
  Tile& T(const std::string& id) { return *game->FindTile(id); }
  ObtainableTile& Property(const std::string& id) { return *T(id).AsObtainable(); }
  BuildingTile& Street(const std::string& id) { return *T(id).AsBuilding(); }
  // Gives a property to a player the way the rules do (holding and owner).
  void Give(Player& player, const std::string& id) {
    player.AddTile(Property(id));
    Property(id).SetOwner(*game, &player);
  }
  // Puts the actual player on a tile (index) before a throw.
  void Place(Player& player, int index) {
    player.SetPosition(game->GetBoard()[static_cast<std::size_t>(index)].get());
  }
  bool Throw(Player& player, std::vector<std::int32_t> faces) { return game->ThrowDice(player, faces); }

  TestHost host;
  ScriptedRandom* random = nullptr;
  std::unique_ptr<Game> game;
  EventRecorder log;
};
