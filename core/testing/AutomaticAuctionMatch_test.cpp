// Whole matches of three computer seats with an automatic auction every lap:
// the auction runs while the next player's turn starts, so these seeds once
// gave that player two decision chains (a property traded away twice, or a
// turn that nobody went on with).
#include <gtest/gtest.h>

#include <string>

#include "core/DocumentReader.h"
#include "core/testing/HeadlessMatch.h"

namespace {

using Json = DocumentReader::Json;

Json Shipped(const std::string& name) {
    return DocumentReader::ParseFile(name, std::string(RONDA_ASSETS_DIR) + "/Board/" + name);
}

TEST(AutomaticAuctionMatch, TheTurnStartedBehindAnAuctionIsDecidedOnce) {
    struct Case {
        const char* name;
        std::uint32_t seed;
    };
    const Case cases[] = {
        {"a street was traded away twice", 719695},
        {"the turn stalled", 714205},
    };
    const Json board = Shipped("Board.json");
    Json rules = Shipped("GameConfig.json");
    rules["useAutoAuction"] = true;
    rules["autoAuctionTurns"] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(c.seed));
        const HeadlessMatchResult result =
            HeadlessMatch(board, rules, {.seats = {Seat::Computer, Seat::Computer, Seat::Computer}, .seed = c.seed})
                .Play();
        EXPECT_EQ(result.failure, "");
        EXPECT_GT(result.turns, 21) << "the match went past the turn that broke";
    }
}

} // namespace
