/*
 * Loads documents from two sets of assets: the shipped ones, which must be good enough to
 * construct a whole match, and a temporary folder with a broken board and no rules. The second set
 * tells unparsable text from a missing resource by the type of the exception.
 */
#include "app/ShippedDocuments.h"

#include "core/DocumentError.h"
#include "core/Game.h"
#include "core/GameConfig.h"
#include "core/GameHost.h"
#include "core/Player.h"
#include "engine/storage/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace app {
namespace {

// Drops delayed steps, which is enough here because the test constructs the match and never starts
// it.
class NoHost : public GameHost {
public:
    int MinDice() const override { return 2; }
    int MaxDice() const override { return 12; }
    void DelayedMethod(StepAction) override {}
    bool HoldsMatch() const override { return true; }
};

TEST(ShippedDocumentsTest, TheShippedBoardAndRulesBuildAMatch) {
    const ShippedDocuments documents = ShippedDocuments::Default();
    GameConfig rules(documents.Load(ShippedDocuments::kRules));
    Game::Players players;
    players.push_back(std::make_unique<Player>("Ana", rules.GetInitialAmountOfCash(), 0));
    players.push_back(std::make_unique<Player>("Bruno", rules.GetInitialAmountOfCash(), 1));
    // Declared before the match so that it outlives it.
    NoHost host;
    Game match(std::move(players), documents.Load(ShippedDocuments::kBoard), rules, host);
    EXPECT_EQ(match.GetBoard().size(), 40u);
}

class BrokenAssetsTest : public ::testing::Test {
protected:
    BrokenAssetsTest() {
        std::filesystem::create_directory(assets.Path() / "Board");
        // The temporary stream closes at the end of the statement, so the text, cut off inside its
        // array, is on disk before a test reads it.
        std::ofstream(assets.Path() / "Board" / "Board.json") << R"({"tiles": [)";
    }
    // Must stand before documents: members are initialised in declaration order, and documents
    // needs this folder's path.
    engine::TemporaryFolder assets;
    ShippedDocuments documents{engine::Resources(assets.Path())};
};

TEST_F(BrokenAssetsTest, ADocumentThatIsNotJsonIsReportedUnderItsResourceName) {
    // Caught by hand because the message is checked as well as the type.
    try {
        documents.Load(ShippedDocuments::kBoard);
        FAIL() << "a broken board loaded";
    } catch (const DocumentError& error) {
        EXPECT_NE(std::string(error.what()).find("Board/Board"), std::string::npos) << error.what();
    }
}

TEST_F(BrokenAssetsTest, AMissingDocumentIsAResourceError) {
    EXPECT_THROW(documents.Load(ShippedDocuments::kRules), engine::ResourceError);
}

} // namespace
} // namespace app
