/*
 * Runs whole matches with real documents into a string and judges them by the printed text alone.
 */
#include "app/TerminalMatch.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/DocumentReader.h"

namespace {

nlohmann::ordered_json Shipped(const std::string& name, const std::string& file) {
  return DocumentReader::ParseFile(name, std::string(RONDA_ASSETS_DIR) + "/Board/" + file);
}

// Builds a new stream and match on each call, so two calls with equal seeds share no state and can
// be compared.
std::string Played(std::uint32_t seed, int maxTurns, std::string* winner = nullptr) {
  std::ostringstream out;
  app::TerminalMatch match(out, seed);
  std::string name = match.Play(Shipped("board", "Board.json"), Shipped("rules", "GameConfig.json"), {"Ana", "Bruno", "Carla"},
                                maxTurns);
  if (winner) *winner = name;
  return out.str();
}

TEST(TerminalMatch, PlaysSeededMatchesOfTheShippedBoardToAWinner) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    std::string winner;
    std::string text = Played(seed, 1000, &winner);
    // Searching backwards from position 0 can match only at the very start, so no other output may
    // come first.
    EXPECT_EQ(text.rfind("Match starts with 3 players\n", 0), 0u);
    EXPECT_NE(text.find(" throws "), std::string::npos);
    EXPECT_NE(text.find(" buys "), std::string::npos);
    // Ties the name Play returns to the printed one; the newline in front makes the words begin a
    // line.
    EXPECT_NE(text.find("\nWinner: " + winner + " with $ "), std::string::npos);
    EXPECT_EQ(text.find("stalled"), std::string::npos);
    EXPECT_EQ(text.find("Host protocol fault"), std::string::npos);
  }
}

TEST(TerminalMatch, ASeedRepeatsTheWholeMatch) {
  EXPECT_EQ(Played(42, 300), Played(42, 300));
}

TEST(TerminalMatch, TheTurnLimitEndsWithTheRichestPlayer) {
  std::string text = Played(7, 3);
  EXPECT_NE(text.find("Turn limit reached; the richest player wins\nWinner: "), std::string::npos);
}

}  // namespace
