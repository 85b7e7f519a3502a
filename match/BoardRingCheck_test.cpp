/*
 * Breaks the shipped board in one way at a time and checks that the refusal names the right tile
 * at the right index. The ring tests work on plain id lists; the last test builds a real match on
 * a broken board and checks what reaches the log. Since the check stops at the first problem, the
 * expected index also shows which rule fired.
 */
#include "match/BoardRingCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/ShippedDocuments.h"
#include "core/Game.h"
#include "core/GameConfig.h"
#include "core/GameHost.h"
#include "core/Player.h"
#include "engine/log/LogCapture.h"

namespace match {
namespace {

using engine::LogLevel;

// Reads the ids in the order of the document's list, which is the ring's order. Each call loads a
// new list, so a case can change its own without touching the next.
std::vector<std::string> ShippedRing() {
    const nlohmann::ordered_json board = app::ShippedDocuments::Default().Load(app::ShippedDocuments::kBoard);
    std::vector<std::string> ids;
    for (const auto& tile : board.at("tiles")) ids.push_back(tile.at("id").get<std::string>());
    return ids;
}

TEST(BoardRingCheckTest, TheShippedBoardPasses) { EXPECT_EQ(BoardRingCheck::FindProblem(ShippedRing()), std::nullopt); }

TEST(BoardRingCheckTest, ABrokenRingIsRefusedWithALineNamingTheTile) {
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> breakRing;
        const char* named;
    };
    // Some changes break two places, and the lower index is the one reported: swapping 20 and 21
    // leaves a street at 20 and a corner at 21, and 20 is named. Swapping 10 and 20 keeps a corner
    // at the start of each side, so only the rule about the jail corner can refuse it. The short
    // ring fails on its length, so its last tile is named without an index.
    const Case cases[] = {
        {"starts with a street", [](auto& ring) { std::rotate(ring.begin(), ring.begin() + 1, ring.end()); },
         "\"buildTileBotanico\" at index 0"},
        {"a corner inside a side", [](auto& ring) { std::swap(ring[20], ring[21]); },
         "\"buildTileSaoJoao\" at index 20"},
        {"the jail corner in another corner's place", [](auto& ring) { std::swap(ring[10], ring[20]); },
         "\"cornerFree\" at index 10"},
        {"the start corner elsewhere", [](auto& ring) { std::swap(ring[0], ring[30]); },
         "\"cornerGoToJail\" at index 0"},
        {"an id outside the list", [](auto& ring) { ring[7] = "buildTileAtlantis"; },
         "\"buildTileAtlantis\" at index 7"},
        {"an id twice", [](auto& ring) { ring[8] = ring[7]; }, "\"buildTileJuscelino\" at index 8"},
        {"a short ring", [](auto& ring) { ring.pop_back(); }, "\"buildTileMarinaDaGloria\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> ring = ShippedRing();
        c.breakRing(ring);
        std::optional<std::string> problem = BoardRingCheck::FindProblem(ring);
        // Stops this test when nothing was found, since the next line reads the text.
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find(c.named), std::string::npos) << *problem;
    }
}

// The least a match needs as its host here: fixed dice limits, and delayed steps are dropped
// without being run.
class NoHost : public GameHost {
public:
    int MinDice() const override { return 2; }
    int MaxDice() const override { return 12; }
    void DelayedMethod(StepAction) override {}
    bool HoldsMatch() const override { return true; }
};

TEST(BoardRingCheckTest, AMatchOnABoardTheViewCannotLayOutIsRefusedWithOneErrorLine) {
    const app::ShippedDocuments documents = app::ShippedDocuments::Default();
    GameConfig rules(documents.Load(app::ShippedDocuments::kRules));
    nlohmann::ordered_json board = documents.Load(app::ShippedDocuments::kBoard);
    // Puts the jail corner at 5 and a street at 10; the walk meets index 5 first.
    std::swap(board["tiles"][5], board["tiles"][10]);
    Game::Players players;
    players.push_back(std::make_unique<Player>("Ana", rules.GetInitialAmountOfCash(), 0));
    players.push_back(std::make_unique<Player>("Beto", rules.GetInitialAmountOfCash(), 1));
    NoHost host;
    Game match(std::move(players), board, rules, host);
    // Started after the match is built, so lines logged during its construction do not count.
    engine::LogCapture log;
    EXPECT_FALSE(BoardRingCheck::Accept(match));
    // Must hold before element 0 is read below.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].message.find("\"cornerJail\" at index 5"), std::string::npos) << log.Lines()[0].message;
}

} // namespace
} // namespace match
