// The checker must see each kind of breach, or a quiet soak proves nothing.
#include "core/testing/InvariantChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/Tiles/BuildingTile.h"
#include "core/testing/HeadlessHost.h"
#include "core/testing/MatchFixture.h"

namespace {

// A match of the tiny board (testdata/README.md) with two people, watched.
// Public: the breach table reaches in through a reference to the fixture.
class InvariantCheckerTest : public ::testing::Test {
 public:
  void SetUp() override {
    // Subscriptions belong to the class, so leftovers from an earlier match would hear this one
    // too. Clearing must come before the checker subscribes, or it would be cut off as well.
    Game::UnSuscribeEventFromGame();
    game = MatchFixture::NewMatch({.seats = {{"Ana"}, {"Bruno"}}, .cash = 1500, .seed = 3}, host);
    checker = std::make_unique<InvariantChecker>(*game, host);
  }
  void TearDown() override {
    // The checker refers to the match, so it goes first. Resetting an empty pointer does nothing,
    // so a test may call this ahead of the framework.
    checker.reset();
    game.reset();
    Game::UnSuscribeEventFromGame();
  }

  Player& P(int seat) { return *game->GetPlayers()[static_cast<std::size_t>(seat)]; }
  ObtainableTile& Property(const std::string& id) { return *game->FindTile(id)->AsObtainable(); }
  void Give(Player& player, const std::string& id) { GiveProperty(*game, player, Property(id)); }

  HeadlessHost host{3};
  std::unique_ptr<Game> game;
  std::unique_ptr<InvariantChecker> checker;
};

TEST_F(InvariantCheckerTest, SeesEachKindOfBreach) {
  struct Case {
    const char* name;
    std::function<void(InvariantCheckerTest&)> breach;
    std::string reported;
  };
  const Case cases[] = {
      {"cash moved with no event", [](InvariantCheckerTest& t) { t.P(0).AddCash(10); }, "Ana has 1510 but the reported changes make 1500"},
      {"a tile in two holdings",
       [](InvariantCheckerTest& t) {
         t.Give(t.P(0), "streetA1");
         // Give has already filled Ana's holdings and set her as owner; AddTile without SetOwner
         // puts the same tile in Bruno's holdings too.
         t.P(1).AddTile(t.Property("streetA1"));
       },
       "streetA1 held by Ana and Bruno"},
      {"an owner without the tile",
       [](InvariantCheckerTest& t) { t.Property("companyCount").SetOwner(*t.game, &t.P(1)); },
       "companyCount owned by Bruno but not in his holdings"},
      {"uneven buildings",
       [](InvariantCheckerTest& t) {
         // Ana needs both streets, or the split-group breach could be reported in place of the
         // uneven counts of 3 and 1.
         t.Give(t.P(0), "streetA1");
         t.Give(t.P(0), "streetA2");
         t.game->FindTile("streetA1")->AsBuilding()->SetAmountBuilt(3);
         t.game->FindTile("streetA2")->AsBuilding()->SetAmountBuilt(1);
       },
       R"(group "groupA" built unevenly: 1 to 3)"},
      {"buildings on a split group",
       [](InvariantCheckerTest& t) {
         t.Give(t.P(0), "streetA1");
         t.Give(t.P(1), "streetA2");
         // One building on each street keeps the group even, so the two owners are the only thing
         // wrong.
         t.game->FindTile("streetA1")->AsBuilding()->SetAmountBuilt(1);
         t.game->FindTile("streetA2")->AsBuilding()->SetAmountBuilt(1);
       },
       R"(group "groupA" has buildings but no single owner)"},
      {"a lost player keeps a tile",
       [](InvariantCheckerTest& t) {
         t.Give(t.P(1), "streetB1");
         t.P(1).SetLost(true);
       },
       "Bruno has lost but still holds streetB1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the first breach is kept, so each case needs a fresh match and checker.
    TearDown();
    SetUp();
    c.breach(*this);
    EXPECT_FALSE(checker->Failed()) << "checked before any event";
    // A gain of 0 leaves the expected cash as it was, so Ana's 1510 is still measured against
    // 1500.
    game->OnPlayerGainsMoney(P(1), 0);  // any event
    EXPECT_NE(checker->Failure().find(c.reported), std::string::npos) << checker->Failure();
    EXPECT_NE(checker->Failure().find("after onPlayerGainsMoney"), std::string::npos) << checker->Failure();
  }
}

TEST_F(InvariantCheckerTest, ChangesReportedByEventsOrTheHostAreSound) {
  Give(P(0), "streetA1");
  P(0).AddCash(-100);
  // Both sides reach 1400: the cash through AddCash, the expected cash through this report.
  game->OnPlayerGainsMoney(P(0), -100);
  P(1).AddCash(40);
  host.onUnreportedCashChange.Raise(P(1), 40);
  ASSERT_TRUE(game->Mortgage(P(0), Property("streetA1")));
  EXPECT_FALSE(checker->Failed()) << checker->Failure();
  // The gain and the mortgage count as one event each; the host's report of 40 is not an event.
  EXPECT_EQ(checker->EventsChecked(), 2);
}

TEST_F(InvariantCheckerTest, CashIsNotComparedInsideAPayment) {
  // The negative-cash notice comes before the payment's own event.
  P(0).AddCash(-2000);
  EXPECT_FALSE(checker->Failed()) << checker->Failure();
  // The cash is -500 while 1500 is still expected; this report takes the 2000 off the expected
  // cash, so the comparison holds.
  game->OnPlayerGainsMoney(P(0), -2000);
  EXPECT_FALSE(checker->Failed()) << checker->Failure();
}

TEST_F(InvariantCheckerTest, ChecksAfterEveryEventOfTheMatch) {
  // An event of the game that the checker does not subscribe to fails here under its own name.
  Game::VisitEvents([](const char* name, auto& event) { EXPECT_TRUE(event.HasSubscribers()) << name; });
  game->OnIaThrowDices();
  EXPECT_EQ(checker->EventsChecked(), 1);
}

}  // namespace
