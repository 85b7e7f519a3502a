/*
 * Sends tiles of the test board through their visits and checks which action classes they hand out
 * when passed and when landed on, that the action objects are new on each call, how the texts of a
 * tile element are read, and which event a landing without effect raises. Tiles are fetched by id
 * from a MatchFixture, except in the text test, which builds a TaxTile straight from an edited
 * board document.
 */
#include "core/Tiles/Tile.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "core/Actions/TileActions/CardTileAction.h"
#include "core/Actions/TileActions/EmptyObtainableTileAction.h"
#include "core/Actions/TileActions/FreeParkingAction.h"
#include "core/Actions/TileActions/GoToJailAction.h"
#include "core/Actions/TileActions/NothingHappensAction.h"
#include "core/Actions/TileActions/PaySalaryAction.h"
#include "core/Actions/TileActions/PaySalaryLandedAction.h"
#include "core/Actions/TileActions/PayTaxAction.h"
#include "core/Actions/TileActions/RouletteAction.h"
#include "core/Actions/TileActions/SemaphoreAction.h"
#include "core/Tiles/CompanyTile.h"
#include "core/Tiles/JailTile.h"
#include "core/Tiles/TaxTile.h"
#include "core/testing/MatchFixture.h"

namespace {

// typeid of the dereferenced pointer gives the dynamic class, so two lists compare equal when they
// hold the same concrete classes in the same order, whatever the actions contain.
std::vector<std::type_index> KindsOf(const TileActions& actions) {
  std::vector<std::type_index> kinds;
  for (const auto& action : actions) kinds.emplace_back(typeid(*action));
  return kinds;
}

TEST(Tile, EveryKindHandsOutItsActionsWhenPassedAndWhenLandedOn) {
  struct Case {
    const char* id;
    TileType type;
    std::vector<std::type_index> passed;
    std::vector<std::type_index> landed;
  };
  const Case cases[] = {
      {"cornerStart", TileType::Salary, {typeid(PaySalaryAction)}, {typeid(PaySalaryLandedAction)}},
      {"streetA1", TileType::Building, {}, {typeid(EmptyObtainableTileAction)}},
      {"companyDice", TileType::Company, {}, {typeid(EmptyObtainableTileAction)}},
      {"taxPlain", TileType::Tax, {}, {typeid(PayTaxAction)}},
      {"taxSemaphore", TileType::Tax, {}, {typeid(SemaphoreAction)}},
      {"cardTile1", TileType::Card, {}, {typeid(CardTileAction)}},
      {"cornerJail", TileType::Jail, {}, {typeid(NothingHappensAction)}},
      {"cornerGoToJail", TileType::GoToJail, {}, {typeid(GoToJailAction)}},
      {"cornerFree", TileType::Free, {}, {typeid(FreeParkingAction)}},
      {"roulette", TileType::Roulette, {}, {typeid(RouletteAction)}},
  };
  MatchFixture match;
  for (const Case& c : cases) {
    Tile& tile = match.tile(c.id);
    EXPECT_EQ(tile.GetTileType(), c.type) << c.id;
    EXPECT_EQ(KindsOf(tile.GetActions(match.game(), false)), c.passed) << c.id << " passed";
    // ActsWhenPassed must agree with the list GetActions gives for passing. In this table only
    // cornerStart has such an action, so it alone must answer true; a wrong false would make a
    // caller that asks first skip the salary.
    EXPECT_EQ(tile.ActsWhenPassed(), !c.passed.empty()) << c.id << " passed by without its actions";
    EXPECT_EQ(KindsOf(tile.GetActions(match.game(), true)), c.landed) << c.id << " landed";
  }
}

TEST(Tile, EachCallHandsOutFreshActions) {
  MatchFixture match;
  Tile& start = match.tile("cornerStart");
  // Both lists stay alive until the comparison, so the addresses cannot differ or match merely
  // because freed memory was reused.
  const TileActions first = start.GetActions(match.game(), true);
  const TileActions second = start.GetActions(match.game(), true);
  EXPECT_NE(first.front().get(), second.front().get());
}

TEST(Tile, ReadsIdImageAndTitleWithoutQuotes) {
  auto board = LoadFixture("TinyBoard.json");
  // Quotes inside the title are dropped too, not just surrounding ones, and the number 7 given as
  // the image below is read as the text "7".
  board["tiles"][4]["title"] = "Impuesto \"grande\"";
  board["tiles"][4]["image"] = 7;
  const DocumentReader element = DocumentReader("board", board).At("tiles").At(std::size_t{4});
  const TaxTile tile(element);
  EXPECT_EQ(tile.GetId(), "taxPlain");
  EXPECT_EQ(tile.GetTitleId(), "Impuesto grande");
  EXPECT_EQ(tile.GetImageId(), "7");
  EXPECT_EQ(tile.GetTaxMode(), 0);
  EXPECT_EQ(tile.GetTaxPrice(), 100);
}

TEST(Tile, NothingHappensRaisesTheEventOfTheTilesClass) {
  MatchFixture match;
  std::vector<std::string> seen;
  auto jail = Game::onNothingHappensJailTile.Connect([&](JailTile& tile) { seen.push_back("jail " + tile.GetId()); });
  auto company = Game::onNothingHappensCompanyTile.Connect([&](CompanyTile& tile) { seen.push_back("company " + tile.GetId()); });
  auto other = Game::onNothingHappens.Connect([&](Tile& tile) { seen.push_back("other " + tile.GetId()); });
  // The jail goes through a landing while the other two actions are run directly. The exact list
  // checked below also proves that a jail or company does not reach the general onNothingHappens
  // as well.
  match.Land(match.player(0), match.tile("cornerJail"));
  NothingHappensAction(match.tile("companyCount")).DoAction(match.game(), match.player(0));
  NothingHappensAction(match.tile("cornerFree")).DoAction(match.game(), match.player(0));
  EXPECT_EQ(seen, (std::vector<std::string>{"jail cornerJail", "company companyCount", "other cornerFree"}));
  EXPECT_EQ(match.player(0).GetCash(), 1000);
}

}  // namespace
