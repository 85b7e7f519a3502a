// Test support for the match tests: a recording host, the tiny fixture board
// with the fixture rules, a scripted random source, and a log of which events
// were raised. Header-only; used by the *_test.cpp files of the match.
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

// A host with the application's dice bounds; deferred actions wait for RunFrame.
class TestHost : public GameHost {
 public:
  int MinDice() const override { return 2; }
  int MaxDice() const override { return 12; }
  void DelayedMethod(std::function<void()> action) override { deferred.push_back(std::move(action)); }
  bool HoldsMatch() const override { return true; }

  std::vector<std::function<void()>> deferred;
};

// Records the names of raised events, in order.
class EventLog {
 public:
  template <typename... Args>
  void Watch(base::Event<Args...>& event, std::string name) {
    auto connection = std::make_shared<typename base::Event<Args...>::Connection>(
        event.Connect([this, name](Args...) { names.push_back(name); }));
    connections.push_back(std::move(connection));
  }

  // Watches every event of the match.
  void WatchAll();

  std::vector<std::string> names;

 private:
  std::vector<std::shared_ptr<void>> connections;
};

inline void EventLog::WatchAll() {
  Watch(Game::onStartGame, "onStartGame");
  Watch(Game::onStartTurnBeforeMove, "onStartTurnBeforeMove");
  Watch(Game::onDoubleDice, "onDoubleDice");
  Watch(Game::onEndTurnBeforeMove, "onEndTurnBeforeMove");
  Watch(Game::onStartTurnAfterMove, "onStartTurnAfterMove");
  Watch(Game::onEndTurnAfterMove, "onEndTurnAfterMove");
  Watch(Game::onEmptyObtainable, "onEmptyObtainable");
  Watch(Game::onTileBought, "onTileBought");
  Watch(Game::onTileInvested, "onTileInvested");
  Watch(Game::onAuctionStarted, "onAuctionStarted");
  Watch(Game::onAuctionPlayerTurnStarted, "onAuctionPlayerTurnStarted");
  Watch(Game::onAuctionPlayerTurnEnded, "onAuctionPlayerTurnEnded");
  Watch(Game::onAuctionEnded, "onAuctionEnded");
  Watch(Game::onPayRent, "onPayRent");
  Watch(Game::onPaySalary, "onPaySalary");
  Watch(Game::onPaySalaryLanded, "onPaySalaryLanded");
  Watch(Game::onJailed, "onJailed");
  Watch(Game::onFailedToExitJail, "onFailedToExitJail");
  Watch(Game::onSuccessToExitJail, "onSuccessToExitJail");
  Watch(Game::onPlayerGainsMoney, "onPlayerGainsMoney");
  Watch(Game::onPayCompany, "onPayCompany");
  Watch(Game::onPayTax, "onPayTax");
  Watch(Game::onSemaphore, "onSemaphore");
  Watch(Game::onRoulette, "onRoulette");
  Watch(Game::onRouletteResult, "onRouletteResult");
  Watch(Game::onRouletteDoubleBid, "onRouletteDoubleBid");
  Watch(Game::onGetPropertyCard, "onGetPropertyCard");
  Watch(Game::onLoseInvestment, "onLoseInvestment");
  Watch(Game::onBuyOtherPlayerInvestment, "onBuyOtherPlayerInvestment");
  Watch(Game::onPlayerGetCard, "onPlayerGetCard");
  Watch(Game::onPlayerMakesOffer, "onPlayerMakesOffer");
  Watch(Game::onPlayerAcceptsOffer, "onPlayerAcceptsOffer");
  Watch(Game::onPlayerRefusesOffer, "onPlayerRefusesOffer");
  Watch(Game::onPlayerMortgaged, "onPlayerMortgaged");
  Watch(Game::onPlayerUnmortaged, "onPlayerUnmortaged");
  Watch(Game::onPlayerPaysAnotherPlayer, "onPlayerPaysAnotherPlayer");
  Watch(Game::onPlayerBankrupt, "onPlayerBankrupt");
  Watch(Game::onPlayerHasNegativeCash, "onPlayerHasNegativeCash");
  Watch(Game::onEndGame, "onEndGame");
  Watch(Game::onNothingHappens, "onNothingHappens");
  Watch(Game::onNothingHappensFreeParking, "onNothingHappensFreeParking");
  Watch(Game::onNothingHappensBuildingTile, "onNothingHappensBuildingTile");
  Watch(Game::onNothingHappensCompanyTile, "onNothingHappensCompanyTile");
  Watch(Game::onNothingHappensJailTile, "onNothingHappensJailTile");
  Watch(Game::onMustPayJailBail, "onMustPayJailBail");
  Watch(Game::onJailCardUsed, "onJailCardUsed");
  Watch(Game::onPlayerGetsTilesFromBankrupt, "onPlayerGetsTilesFromBankrupt");
  Watch(Game::onJailedForDoubleDice, "onJailedForDoubleDice");
  Watch(Game::onIaThrowDices, "onIaThrowDices");
  Watch(Game::onIaBuilt, "onIaBuilt");
  Watch(Game::onIaAuctionBid, "onIaAuctionBid");
  Watch(Game::onIaAuctionForfeit, "onIaAuctionForfeit");
  Watch(Game::onIaAuctionPass, "onIaAuctionPass");
  Watch(Game::onIaPaysToExitJail, "onIaPaysToExitJail");
  Watch(Game::onIaBuyTile, "onIaBuyTile");
  Watch(Game::onIaStartAuction, "onIaStartAuction");
  Watch(Game::onIaEndTurn, "onIaEndTurn");
}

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
  EventLog log;
};
