/*
 * Checks who owns a group, how a building request is evened, and what building charges and
 * announces. The NeighborTest cases build a small match, hand out streets, set the cash and then
 * compare the request map, the streets and the cash with worked results. The last test plays whole
 * seeded matches and compares each group's ownership answer with a fresh look at its tiles after
 * every frame. Requests are keyed by tile address, so each is made after the Build() whose tiles
 * it names.
 */
#include "core/Neighbor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "core/testing/HeadlessMatch.h"
#include "core/testing/MatchTest.h"

namespace {

using Json = DocumentReader::Json;

// Group B of the tiny board: three streets with a building price of 100.
class NeighborTest : public MatchTest {
 protected:
  // Looked up through the street on each call, so it gives whichever group the tile points at now,
  // also after another Build() or a later regrouping.
  Neighbor& GroupB() { return *T("streetB1").GetNeighbor(); }
  void OwnGroupB(Player& player) {
    Give(player, "streetB1");
    Give(player, "streetB2");
    Give(player, "streetB3");
  }
  Constructions Request(std::int32_t b1, std::int32_t b2, std::int32_t b3) {
    return {{&T("streetB1"), b1}, {&T("streetB2"), b2}, {&T("streetB3"), b3}};
  }
  // Reads in the order B1, B2, B3, because the map itself is ordered by tile address. A street
  // missing from the request makes at() throw.
  std::vector<std::int32_t> Values(const Constructions& request) {
    return {request.at(&T("streetB1")), request.at(&T("streetB2")), request.at(&T("streetB3"))};
  }
};

TEST_F(NeighborTest, OwnershipOfTheGroup) {
  Build();
  EXPECT_EQ(GroupB().AmountOwnedBy(P(0)), 0);
  Give(P(0), "streetB1");
  Give(P(0), "streetB2");
  EXPECT_FALSE(GroupB().IsOwner(P(0)));
  EXPECT_EQ(GroupB().AmountOwnedBy(P(0)), 2);
  Give(P(0), "streetB3");
  EXPECT_TRUE(GroupB().IsOwner(P(0)));
  EXPECT_FALSE(GroupB().IsOwner(P(1)));
  // With no tiles there is no sole owner to compare, so the empty group takes the tiles.empty()
  // branch and counts as owned by anyone.
  EXPECT_TRUE(Neighbor("empty", {}).IsOwner(P(1)));
}

// At cash 180, {3, 0, 3} needs two passes. B2 would need 2 more for 200, so B1 drops to 1; B3 then
// raises B1 to 2 for 100 and drops to 1 itself against B2. That leaves {2, 0, 1}, and the second
// pass raises B2 to 1.
TEST_F(NeighborTest, CanBuildEvensTheRequest) {
  struct Case {
    const char* name;
    std::int32_t cash;
    std::vector<std::int32_t> request;
    std::vector<std::int32_t> evened;
  };
  // Each raise is tested alone against the cash (building price 100 here).
  const Case cases[] = {
      {"raises the others", 2000, {3, 0, 0}, {3, 2, 2}},
      {"each raise alone", 240, {3, 0, 0}, {3, 2, 2}},
      {"lowers when a raise is not affordable", 200, {3, 0, 0}, {1, 0, 0}},
      {"cut to the maximum", 5000, {7, 5, 5}, {5, 5, 5}},
      {"a later pair evened too", 180, {3, 0, 3}, {2, 1, 1}},
      {"already even", 0, {2, 1, 2}, {2, 1, 2}},
      {"extreme requests stay in range", 1000, {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), 0},
       {-2147483647, -2147483647, -2147483646}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    OwnGroupB(P(0));
    // Adds the difference, which sets the cash to exactly the case's amount. The limit is strict:
    // a raise costing 200 passes at 240 but not at 200.
    P(0).AddCash(c.cash - P(0).GetCash());
    Constructions request = Request(c.request[0], c.request[1], c.request[2]);
    ASSERT_TRUE(GroupB().CanBuild(P(0), request, 0));
    EXPECT_EQ(Values(request), c.evened);
  }
}

TEST_F(NeighborTest, AStreetListedSeveralTimesIsEvenedOnce) {
  // Nine listings, more than the room kept inline for a group's streets.
  Build();
  OwnGroupB(P(0));
  P(0).AddCash(240 - P(0).GetCash());
  std::vector<Tile*> listed;
  for (int round = 0; round < 3; ++round)
    for (const char* id : {"streetB1", "streetB2", "streetB3"}) listed.push_back(&T(id));
  // Construction points the three streets at this group and works out its owner at once, so P(0)
  // already counts as owner here.
  const Neighbor repeated("repeated", listed);
  Constructions request = Request(3, 0, 0);
  ASSERT_TRUE(repeated.CanBuild(P(0), request, 0));
  EXPECT_EQ(Values(request), (std::vector<std::int32_t>{3, 2, 2}));
  Street("streetB2").SetAmountBuilt(1);
  // The first listing of each street adds 3, 1 and 2 buildings, 600 in all. Later listings
  // subtract from the already rewritten shared entry, come to 0 or less and add nothing.
  ASSERT_TRUE(repeated.Build(*game, P(0), request, 0));
  EXPECT_EQ(Street("streetB1").GetAmountBuilt(), 3);
  EXPECT_EQ(Street("streetB2").GetAmountBuilt(), 2);
  EXPECT_EQ(Street("streetB3").GetAmountBuilt(), 2);
  // Cash may go below zero: raises are compared with it one at a time, and the total never is.
  EXPECT_EQ(P(0).GetCash(), 240 - 600);
}

TEST_F(NeighborTest, CanBuildRefusesIncompleteRequestsAndGroups) {
  Build();
  OwnGroupB(P(0));
  Constructions missing = {{&T("streetB1"), 1}, {&T("streetB2"), 1}};
  EXPECT_FALSE(GroupB().CanBuild(P(0), missing, 0));
  Constructions notTheOwner = Request(1, 1, 1);
  EXPECT_FALSE(GroupB().CanBuild(P(1), notTheOwner, 0));
  // Ownership is tested before the street pointers, so the companies are given to the player first
  // to get past that check.
  Give(P(0), "companyCount");
  Give(P(0), "companyDice");
  Constructions companies = {{&T("companyCount"), 1}, {&T("companyDice"), 1}};
  EXPECT_FALSE(T("companyCount").GetNeighbor()->CanBuild(P(0), companies, 0));

  Build();
  Give(P(0), "streetB1");
  Give(P(0), "streetB2");
  Give(P(1), "streetB3");
  Constructions request = Request(1, 1, 1);
  // Watching starts after the gifts, so the log covers the refused Build alone.
  log.WatchAll();
  EXPECT_FALSE(GroupB().Build(*game, P(0), request, 0));
  EXPECT_EQ(Values(request), (std::vector<std::int32_t>{1, 1, 1}));
  EXPECT_EQ(P(0).GetCash(), 1500);
  EXPECT_EQ(Street("streetB1").GetAmountBuilt(), 0);
  EXPECT_TRUE(log.names.empty());
}

// B2 already has 3 buildings and a target of 2, so its entry becomes -1 and nothing is torn down
// or paid back. The charge is (3 + 2) * 100 = 500. The debt event comes first because Build takes
// the cash before it announces the amount.
TEST_F(NeighborTest, BuildAddsChargesAndReportsTheBuildingsAdded) {
  Build();
  OwnGroupB(P(0));
  Street("streetB2").SetAmountBuilt(3);
  P(0).AddCash(240 - P(0).GetCash());
  std::vector<std::string> events;
  auto debt = Game::onPlayerHasNegativeCash.Connect([&](Player&) { events.push_back("debt"); });
  auto money = Game::onPlayerGainsMoney.Connect([&](Player&, std::int32_t amount) { events.push_back(std::to_string(amount)); });
  Constructions request = Request(3, 2, 2);
  ASSERT_TRUE(GroupB().Build(*game, P(0), request, 0));
  EXPECT_EQ(Values(request), (std::vector<std::int32_t>{3, -1, 2}));
  EXPECT_EQ(Street("streetB1").GetAmountBuilt(), 3);
  EXPECT_EQ(Street("streetB2").GetAmountBuilt(), 3);
  EXPECT_EQ(Street("streetB3").GetAmountBuilt(), 2);
  EXPECT_EQ(P(0).GetCash(), 240 - 500);
  EXPECT_EQ(game->GetBankPayed(), 500);
  EXPECT_EQ(game->GetHousesBuilded(), 5);
  EXPECT_EQ(events, (std::vector<std::string>{"debt", "-500"}));
}

// Targets equal to what stands are accepted, and Build has no early exit for a total of 0, so
// listeners still get one call.
TEST_F(NeighborTest, BuildingNothingStillAnnouncesTheZeroCharge) {
  Build();
  OwnGroupB(P(0));
  std::vector<std::int32_t> amounts;
  auto money = Game::onPlayerGainsMoney.Connect([&](Player&, std::int32_t amount) { amounts.push_back(amount); });
  Constructions request = Request(0, 0, 0);
  ASSERT_TRUE(GroupB().Build(*game, P(0), request, 0));
  EXPECT_EQ(amounts, std::vector<std::int32_t>{0});
  EXPECT_EQ(P(0).GetCash(), 1500);
}

// The first group whose answer disagrees with its tiles for a seat; empty when none does.
std::string OwnershipDisagreement(const Game& game) {
  for (const std::unique_ptr<Neighbor>& group : game.GetNeighbors()) {
    const std::vector<Tile*>& tiles = group->GetTiles();
    for (const auto& player : game.GetPlayers()) {
      // Works the answer out from the tiles alone, without the group's remembered owner, so a
      // missed owner change shows up as a difference.
      const bool ownsEveryTile = std::all_of(tiles.begin(), tiles.end(), [&player](const Tile* tile) {
        return tile->AsObtainable() != nullptr && tile->AsObtainable()->GetOwner() == player.get();
      });
      if (group->IsOwner(*player) != ownsEveryTile) return group->GetId() + " for " + player->GetName();
    }
  }
  return "";
}

Json Shipped(const std::string& name) { return DocumentReader::ParseFile(name, std::string(RONDA_ASSETS_DIR) + "/Board/" + name); }

TEST(NeighborOwnershipTest, GroupsFollowEveryChangeOfOwnerInWholeMatches) {
  // Purchases, auctions, trades and bankruptcies of seeded matches, checked
  // frame by frame, and a copy restored from a save halfway through.
  const Json board = Shipped("Board.json");
  const Json rules = Shipped("GameConfig.json");
  constexpr std::int64_t kSaveAtFrame = 600;
  constexpr std::int64_t kFrames = 4000;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const HeadlessMatchOptions options{.seats = {Seat::Computer, Seat::Human, Seat::Computer, Seat::Computer}, .seed = seed};
    auto match = std::make_unique<HeadlessMatch>(board, rules, options);
    // The frame count runs on across the restore, so the restored match plays the frames that are
    // left, up to 3400.
    for (std::int64_t frame = 1; frame <= kFrames && !match->Over(); ++frame) {
      match->PlayFrames(1);
      ASSERT_EQ(match->Failure(), "");
      ASSERT_EQ(OwnershipDisagreement(match->GetGame()), "") << "frame " << frame;
      if (frame != kSaveAtFrame) continue;
      const std::string saved = match->GetGame().SaveGame().dump();
      // The first match is destroyed before the copy is made, so the copy is built from the dumped
      // text and not from live objects.
      match.reset();
      match = std::make_unique<HeadlessMatch>(DocumentReader::Parse("saved match", saved), options);
      // Checked before the copy plays a frame, so the owners must already be right when loading
      // ends.
      ASSERT_EQ(OwnershipDisagreement(match->GetGame()), "") << "restored";
    }
  }
}

}  // namespace
