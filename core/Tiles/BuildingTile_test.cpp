/*
 * Plays single streets of a small fixture board through rent, landing, mortgage, change of owner
 * and loading. Most tests build a MatchFixture, set owners and building counts directly, trigger
 * one action and then look at the streets or at the events raised. The loading test works on the
 * board document instead, damaging one value at a time. Ownership is set before buildings, because
 * a change of owner can clear the counts of the whole group.
 */
#include "core/Tiles/BuildingTile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DocumentReader.h"
#include "core/Investment.h"
#include "core/testing/MatchFixture.h"

namespace {

// groupA: streetA1 rents [10,50,150,450,625,750], streetA2; groupB: streetB1..B3,
// building price 100 each.

TEST(BuildingTile, RentByBuildingsAndByGroup) {
  struct Case {
    std::int32_t built;
    bool ownsWholeGroup;
    std::int32_t rent;
  };
  // The cases with one and five buildings on a complete group show that doubling stops at the
  // first building: 50 stays 50.
  const Case cases[] = {
      {0, false, 10}, {0, true, 20},  // unbuilt: doubled on a complete group
      {1, true, 50},  {2, false, 150}, {2, true, 150}, {5, true, 750},
  };
  for (const Case& c : cases) {
    // A new match for each case keeps owners and building counts from carrying over into the next
    // one.
    MatchFixture match;
    auto& street = match.tile<BuildingTile>("streetA1");
    match.Own(match.player(1), street);
    if (c.ownsWholeGroup) match.Own(match.player(1), match.tile<BuildingTile>("streetA2"));
    street.SetAmountBuilt(c.built);
    EXPECT_EQ(street.GetRent(match.game()), c.rent) << c.built << " buildings, whole group " << c.ownsWholeGroup;
  }
}

TEST(BuildingTile, LandingActsByOwnerAndMortgage) {
  enum Owner { None, Lander, Other };
  struct Case {
    Owner owner;
    bool mortgaged;
    const char* effect;
  };
  const Case cases[] = {
      {None, false, "offer"},  {Lander, false, "nothing"}, {Lander, true, "nothing"},
      {Other, false, "rent"}, {Other, true, "nothing"},
  };
  for (const Case& c : cases) {
    MatchFixture match;
    auto& street = match.tile<BuildingTile>("streetA1");
    // The lander is always player 0, so Other means that player 1 holds the street.
    if (c.owner != None) match.Own(match.player(c.owner == Lander ? 0 : 1), street);
    if (c.mortgaged) street.SetMortgaged();
    std::vector<std::string> seen;
    // All three handlers append to one list, so the comparison below fails on an extra event as
    // well as on a wrong or absent one.
    auto offer = Game::onEmptyObtainable.Connect([&](Game&, const PlayerActions&, ObtainableTile&) { seen.push_back("offer"); });
    auto nothing = Game::onNothingHappensBuildingTile.Connect([&](BuildingTile&) { seen.push_back("nothing"); });
    auto rent = Game::onPayRent.Connect([&](Player&, Player&, std::int32_t, ObtainableTile&) { seen.push_back("rent"); });
    // Called with the handlers already connected, so an event raised by merely passing would also
    // end up in the list.
    EXPECT_TRUE(street.GetActions(match.game(), false).empty()) << "passing a street does nothing";
    match.Land(match.player(0), street);
    EXPECT_EQ(seen, std::vector<std::string>{c.effect}) << c.owner << " " << c.mortgaged;
  }
}

TEST(BuildingTile, MortgageSellsTheGroupsBuildingsAtHalfPrice) {
  MatchFixture match;
  const char* ids[] = {"streetB1", "streetB2", "streetB3"};
  const std::int32_t built[] = {2, 2, 1};
  for (const char* id : ids) match.Own(match.player(0), match.tile<BuildingTile>(id));
  for (int i = 0; i < 3; ++i) match.tile<BuildingTile>(ids[i]).SetAmountBuilt(built[i]);
  auto& b1 = match.tile<BuildingTile>("streetB1");
  // Mortgage value 100 plus 2 x 100 / 2 + 2 x 100 / 2 + 1 x 100 / 2.
  EXPECT_EQ(b1.GetFullMortgagePrice(), 100 + 100 + 100 + 50);
  EXPECT_EQ(match.tile<BuildingTile>("streetB2").GetAmountBuilt(), 2) << "reading the value changes nothing";
  // The amount still includes the buildings although the same call removes them, since it is
  // worked out first.
  EXPECT_EQ(b1.GetMortgage(), 350);
  for (const char* id : ids) EXPECT_EQ(match.tile<BuildingTile>(id).GetAmountBuilt(), 0) << id;
  EXPECT_EQ(b1.GetMortgagePrice(), 100) << "redeeming costs the plain mortgage value";
}

TEST(BuildingTile, ChangeOfOwnerClearsTheGroupsBuildingsOnlyWhileAMatchIsHeld) {
  for (bool held : {true, false}) {
    MatchFixture match;
    auto& b1 = match.Own(match.player(0), match.tile<BuildingTile>("streetB1"));
    auto& b3 = match.Own(match.player(0), match.tile<BuildingTile>("streetB3"));
    b1.SetAmountBuilt(3);  // owned first: a change of owner clears the group
    b3.SetAmountBuilt(2);
    match.holdsMatch = held;
    // Only streetB3 changes hands, yet streetB1 must lose its buildings too while a match is held,
    // because the clearing runs over the group and not over one owner's streets.
    b3.SetOwner(match.game(), &match.player(1));
    EXPECT_EQ(b1.GetAmountBuilt(), held ? 0 : 3);
    EXPECT_EQ(b3.GetAmountBuilt(), held ? 0 : 2);
    EXPECT_EQ(b3.GetOwner(), &match.player(1));
  }
}

TEST(BuildingTile, ChangeOfOwnerDropsTheInvestmentFromBothSides) {
  MatchFixture match;
  auto& street = match.tile<BuildingTile>("streetA2");
  auto investment = std::make_shared<Investment>(match.player(1), street, 36);
  // Player and street each get their own reference to the investment, so the change of owner has
  // to undo both.
  match.player(1).AddInvestment(investment);
  street.SetInvestment(investment);
  street.SetOwner(match.game(), &match.player(0));
  EXPECT_TRUE(street.CanInvest());
  EXPECT_FALSE(match.player(1).HasInvestments());
  // The local shared pointer keeps the investment alive after both sides let go, which makes its
  // cleared tile readable here.
  EXPECT_EQ(investment->GetTile(), nullptr);
}

TEST(BuildingTile, ReadsItsElementAndRefusesRentsThatDoNotCoverItsBuildings) {
  auto board = LoadFixture("TinyBoard.json");
  // The second entry of the fixture's tiles is streetA1, the street that the broken copies below
  // alter as well.
  const DocumentReader street = DocumentReader("board", board).At("tiles").At(std::size_t{1});
  const BuildingTile tile(street);
  EXPECT_EQ(tile.GetId(), "streetA1");
  EXPECT_EQ(tile.GetPrice(), 100);
  EXPECT_EQ(tile.GetMortgagePrice(), 50);
  EXPECT_EQ(tile.GetInvestmentPrice(), 30);
  EXPECT_EQ(tile.GetPricePerBuild(), 50);
  EXPECT_EQ(tile.GetMaxAmountBuilt(), 5);
  EXPECT_EQ(tile.GetRentPrices(), (std::vector<std::int32_t>{10, 50, 150, 450, 625, 750}));

  struct Case {
    const char* key;
    DocumentReader::Json value;
    const char* message;
  };
  // Each case replaces one value and leaves the rest valid: with maxBuiltHouses at 5, six rents
  // are needed and counts from 0 to 5 are allowed. The largest 32-bit maximum checks that the + 1
  // is done in a wider type, giving 2147483648 instead of overflowing.
  const Case cases[] = {
      {"rents", DocumentReader::Json::array({10, 50}), "\"rents\" has 2 entries, fewer than maxBuiltHouses + 1 (6)"},
      {"builtHouses", 6, "\"builtHouses\" 6 is outside 0..5"},
      {"builtHouses", -1, "\"builtHouses\" -1 is outside 0..5"},
      {"maxBuiltHouses", -1, "\"maxBuiltHouses\" is negative"},
      {"maxBuiltHouses", 2147483647, "\"rents\" has 6 entries, fewer than maxBuiltHouses + 1 (2147483648)"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one broken value cannot hide the next.
    auto broken = board;
    broken["tiles"][1][c.key] = c.value;
    const DocumentReader element = DocumentReader("board", broken).At("tiles").At(std::size_t{1});
    try {
      BuildingTile refused(element);
      // Reached only when the constructor accepted the broken element.
      ADD_FAILURE() << c.key << " accepted";
    } catch (const DocumentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
      // The error must also name the tile, so that the faulty entry can be found in a large board.
      EXPECT_NE(std::string(error.what()).find("streetA1"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
