// The shipped board and rules documents meet what the match, the board view
// and the dialogs expect of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/Cards/Card.h"
#include "core/Cards/MoveToCard.h"
#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/GameHost.h"
#include "core/Neighbor.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/TaxTile.h"
#include "core/save/RulesCheck.h"

namespace {

// The fixture is its own host: it passes itself to the match it builds from the two documents. The
// tests only read that match, so both players start with no cash and no dice are thrown.
class ShippedBoard : public ::testing::Test, public GameHost {
 protected:
  ShippedBoard() {
    const std::string assets = std::string(RONDA_ASSETS_DIR) + "/Board/";
    Game::Players players;
    players.push_back(std::make_unique<Player>("A", 0, 0));
    players.push_back(std::make_unique<Player>("B", 0, 1));
    match = std::make_unique<Game>(std::move(players), DocumentReader::ParseFile("board", assets + "Board.json"),
                                   GameConfig(DocumentReader::ParseFile("rules", assets + "GameConfig.json")), *this);
  }
  // The body runs before the members are destroyed, so the event subscriptions are dropped while
  // the match still exists.
  ~ShippedBoard() override { Game::UnSuscribeEventFromGame(); }

  std::int32_t MinDice() const override { return 2; }
  std::int32_t MaxDice() const override { return 12; }
  // Drops the step, so nothing the match delays ever runs.
  void DelayedMethod(StepAction) override {}
  bool HoldsMatch() const override { return true; }

  std::unique_ptr<Game> match;
};

TEST_F(ShippedBoard, RingHasTheCornersStartingEachSide) {
  const auto& board = match->GetBoard();
  // Stops the test on a wrong size, since the corner loop below indexes up to 30.
  ASSERT_EQ(board.size(), 40u);
  const char* corners[] = {"cornerStart", "cornerJail", "cornerFree", "cornerGoToJail"};
  for (std::size_t side = 0; side < 4; ++side) EXPECT_EQ(board[side * 10]->GetId(), corners[side]);
  // Counts tiles per kind. The expected 22 + 6 + 6 + 2 make 36, which leaves four of the 40
  // squares, one for each corner.
  std::multiset<TileType> kinds;
  for (const auto& tile : board) kinds.insert(tile->GetTileType());
  EXPECT_EQ(kinds.count(TileType::Building), 22u);
  EXPECT_EQ(kinds.count(TileType::Company), 6u);
  EXPECT_EQ(kinds.count(TileType::Card), 6u);
  EXPECT_EQ(kinds.count(TileType::Tax), 2u);
  std::multiset<std::int32_t> taxModes;
  for (const auto& tile : board)
    if (tile->GetTileType() == TileType::Tax) taxModes.insert(static_cast<const TaxTile&>(*tile).GetTaxMode());
  EXPECT_EQ(taxModes, (std::multiset<std::int32_t>{0, 1})) << "one plain tax and one semaphore";
}

TEST_F(ShippedBoard, GroupsHaveTheSizesOfTheBoardViewsBands) {
  // A multiset compares group sizes without regard to group order. Two groups of 2 and six of 3
  // add up to the 22 streets counted on the ring.
  std::multiset<std::size_t> streetGroups;
  std::size_t companies = 0;
  for (const auto& group : match->GetNeighbors()) {
    // The first tile decides the kind of the group, and the loop below holds every other member to
    // it.
    const bool streets = group->GetTiles().front()->GetTileType() == TileType::Building;
    for (const Tile* tile : group->GetTiles())
      EXPECT_EQ(tile->GetTileType(), group->GetTiles().front()->GetTileType()) << group->GetId();
    if (streets)
      streetGroups.insert(group->GetTiles().size());
    else
      companies = group->GetTiles().size();
  }
  EXPECT_EQ(streetGroups, (std::multiset<std::size_t>{2, 2, 3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(companies, 6u);
  for (const auto& tile : match->GetBoard())
    if (const BuildingTile* street = tile->AsBuilding()) {
      EXPECT_NE(street->GetNeighbor(), nullptr) << street->GetId();
      const auto& rents = street->GetRentPrices();
      // Equal neighbouring rents pass, since is_sorted only rejects a step down.
      EXPECT_TRUE(std::is_sorted(rents.begin(), rents.end())) << street->GetId();
      EXPECT_LT(street->GetMortgagePrice(), street->GetPrice()) << street->GetId();
    }
}

TEST_F(ShippedBoard, DecksHoldEveryNormalKindAndInvestmentKindsApart) {
  std::set<CardType> normal;
  for (const auto& deck : match->GetNormalCards()) {
    EXPECT_FALSE(deck.empty());
    for (Card* card : deck) {
      normal.insert(card->GetCardType());
      // Only a MoveTo card may reach the static_cast below, which does no check of its own.
      if (card->GetCardType() != CardType::MoveTo) continue;
      const Tile* target = match->FindTile(static_cast<MoveToCard&>(*card).GetTileId());
      // An unknown target id ends the test here, before the null pointer is used.
      ASSERT_NE(target, nullptr) << card->GetId();
      EXPECT_NE(target->GetTileType(), TileType::Card) << card->GetId() << ": a card tile target would not move";
    }
  }
  // The set drops repeated kinds, so this counts distinct ones across all decks.
  EXPECT_EQ(normal.size(), 12u);
  // A set is ordered by enum value: its last element is the highest normal kind, as its first is
  // the lowest investment kind below.
  EXPECT_EQ(*normal.rbegin(), CardType::GoToJail);
  std::set<CardType> investment;
  for (Card* card : match->GetInvestmentCards()) investment.insert(card->GetCardType());
  EXPECT_EQ(investment.size(), 7u);
  EXPECT_EQ(*investment.begin(), CardType::GetProperty);
}

TEST_F(ShippedBoard, RulesAnswerEveryGetterAndCoverTheRouletteStakes) {
  const GameConfig& rules = match->GetGameConfig();
  EXPECT_NO_THROW(RulesCheck::Verify(rules));
  // Adding or removing a rule in the document means changing this count too.
  EXPECT_EQ(rules.GetJson().size(), 35u);
  // With at least 1, TaxTile::GetTax splits buildings into hotels and houses instead of counting
  // all as houses.
  EXPECT_GE(rules.GetAmountHousesPerHotel(), 1);
  EXPECT_GE(rules.GetAutoAuctionTurns(), 1);
  // The roulette dialog's stepper runs from 50,000 to 150,000.
  EXPECT_LE(rules.GetRouletteMinBid(), 50000);
  EXPECT_GE(rules.GetRouletteMaxBid(), 150000);
}

}  // namespace
