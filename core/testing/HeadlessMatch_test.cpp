// Headless matches built on one board document shared by many matches play
// and save exactly as matches on their own copy, and leave the shared
// document as it was. Play stops with the frame in which something broke.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/testing/HeadlessMatch.h"

namespace {

using Json = DocumentReader::Json;

Json Shipped(const std::string& name) { return DocumentReader::ParseFile(name, std::string(RONDA_ASSETS_DIR) + "/Board/" + name); }

// A human seat among the computers brings the scripted human's random choices into the comparison
// too.
HeadlessMatchOptions Options(std::uint32_t seed) {
  HeadlessMatchOptions options;
  options.seats = {Seat::Computer, Seat::Human, Seat::Computer, Seat::Computer};
  options.seed = seed;
  options.turnCap = 400;
  return options;
}

// The shared document is a copy of board, so comparing the two afterwards reveals any write to it.
// It is built from board and must stay declared after it.
class HeadlessMatchTest : public ::testing::Test {
 protected:
  const Json board = Shipped("Board.json");
  const Json rules = Shipped("GameConfig.json");
  const std::shared_ptr<const Json> shared = std::make_shared<const Json>(board);
};

TEST_F(HeadlessMatchTest, MatchesOnASharedBoardPlayAsOnTheirOwnCopy) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    // Each match is a temporary that is destroyed at the end of its statement. The second one
    // therefore starts with the events of Game already emptied.
    const HeadlessMatchResult own = HeadlessMatch(board, rules, Options(seed)).Play();
    const HeadlessMatchResult onShared = HeadlessMatch(shared, rules, Options(seed)).Play();
    EXPECT_EQ(onShared.failure, "") << "seed " << seed;
    EXPECT_EQ(onShared.ended, own.ended) << "seed " << seed;
    EXPECT_EQ(onShared.turns, own.turns) << "seed " << seed;
    EXPECT_EQ(onShared.frames, own.frames) << "seed " << seed;
    // Equal event counts make the comparison finer than turns and frames alone.
    EXPECT_EQ(onShared.eventsChecked, own.eventsChecked) << "seed " << seed;
  }
  EXPECT_EQ(*shared, board);
}

TEST_F(HeadlessMatchTest, AMatchOnASharedBoardSavesWhatAMatchOnItsOwnCopySaves) {
  Json ownSave;
  {
    // The inner block ends this match before the next is built, since both would otherwise listen
    // to the same events.
    HeadlessMatch own(board, rules, Options(7));
    own.PlayTurns(40);
    ASSERT_EQ(own.Failure(), "");
    ownSave = own.GetGame().SaveGame();
  }
  HeadlessMatch onShared(shared, rules, Options(7));
  onShared.PlayTurns(40);
  ASSERT_EQ(onShared.Failure(), "");
  EXPECT_EQ(onShared.GetGame().SaveGame(), ownSave);
  // A later save starts from the match's own document, not from the board again.
  onShared.PlayTurns(10);
  const Json later = onShared.GetGame().SaveGame();
  // Shows that the ten extra turns reached the save, so the comparison below follows two saves
  // that really differ.
  EXPECT_NE(later, ownSave);
  EXPECT_EQ(*shared, board);
}

TEST_F(HeadlessMatchTest, PlayStopsWithTheFrameInWhichSomethingBrokeAndGoesNoFurther) {
  struct Case {
    const char* name;
    std::function<void(HeadlessMatch&)> breach;
    std::string failure;
  };
  // The fault sets the host's failure at once. The added 10 raises no event, so it shows only when
  // the checker next compares cash with its own sums; the expected text is just a part of that
  // message.
  const Case cases[] = {
      {"a protocol fault", [](HeadlessMatch& match) { match.GetHost().Fault("a bidder broke"); }, "a bidder broke"},
      {"a broken invariant",
       [](HeadlessMatch& match) { match.GetGame().GetPlayers().front()->AddCash(10); },
       "but the reported changes make"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessMatchOptions options = Options(11);
    options.seats = {Seat::Computer, Seat::Computer, Seat::Computer};
    HeadlessMatch match(board, rules, options);
    // Runs first in the first frame, ahead of the match's own work.
    match.GetHost().DelayedMethod([&match, &c] { c.breach(match); });
    match.PlayTurns(5);
    EXPECT_NE(match.Failure().find(c.failure), std::string::npos) << match.Failure();
    EXPECT_TRUE(match.Over());
    // Playing on after a failure sets the turn bound to 0, so no frame is added to the one already
    // counted and no turn ends.
    const HeadlessMatchResult result = match.Play();
    EXPECT_EQ(result.frames, 1);
    EXPECT_EQ(result.turns, 0);
    EXPECT_EQ(result.failure, match.Failure());
  }
}

TEST_F(HeadlessMatchTest, PlayTurnsStopsOnceThatManyMoreTurnsEndedOrAtTheCap) {
  HeadlessMatchOptions options = Options(12);
  options.turnCap = 7;
  HeadlessMatch match(board, rules, options);
  match.PlayTurns(3);
  EXPECT_EQ(match.GetHost().TurnsPlayed(), 3);
  EXPECT_FALSE(match.Over());
  // Zero more turns puts the bound at the 3 already played, so no turn may end.
  match.PlayTurns(0);
  EXPECT_EQ(match.GetHost().TurnsPlayed(), 3);
  match.PlayTurns(2);
  EXPECT_EQ(match.GetHost().TurnsPlayed(), 5);
  // Ten more would make 15, but the cap of 7 holds.
  match.PlayTurns(10);
  EXPECT_EQ(match.GetHost().TurnsPlayed(), 7);
  EXPECT_TRUE(match.Over());
  EXPECT_EQ(match.Failure(), "");
}

}  // namespace
