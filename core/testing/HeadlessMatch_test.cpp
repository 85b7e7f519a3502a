// Headless matches built on one board document shared by many matches play
// and save exactly as matches on their own copy, and leave the shared
// document as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/testing/HeadlessMatch.h"

namespace {

using Json = DocumentReader::Json;

Json Shipped(const std::string& name) { return DocumentReader::ParseFile(name, std::string(RONDA_ASSETS_DIR) + "/Board/" + name); }

HeadlessMatchOptions Options(std::uint32_t seed) {
  HeadlessMatchOptions options;
  options.seats = {Seat::Computer, Seat::Human, Seat::Computer, Seat::Computer};
  options.seed = seed;
  options.turnCap = 400;
  return options;
}

class HeadlessMatchTest : public ::testing::Test {
 protected:
  const Json board = Shipped("Board.json");
  const Json rules = Shipped("GameConfig.json");
  const std::shared_ptr<const Json> shared = std::make_shared<const Json>(board);
};

TEST_F(HeadlessMatchTest, MatchesOnASharedBoardPlayAsOnTheirOwnCopy) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    const HeadlessMatchResult own = HeadlessMatch(board, rules, Options(seed)).Play();
    const HeadlessMatchResult onShared = HeadlessMatch(shared, rules, Options(seed)).Play();
    EXPECT_EQ(onShared.failure, "") << "seed " << seed;
    EXPECT_EQ(onShared.ended, own.ended) << "seed " << seed;
    EXPECT_EQ(onShared.turns, own.turns) << "seed " << seed;
    EXPECT_EQ(onShared.frames, own.frames) << "seed " << seed;
    EXPECT_EQ(onShared.eventsChecked, own.eventsChecked) << "seed " << seed;
  }
  EXPECT_EQ(*shared, board);
}

TEST_F(HeadlessMatchTest, AMatchOnASharedBoardSavesWhatAMatchOnItsOwnCopySaves) {
  Json ownSave;
  {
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
  EXPECT_NE(later, ownSave);
  EXPECT_EQ(*shared, board);
}

}  // namespace
