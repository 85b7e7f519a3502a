// The match screen's start-up: the order its handlers, the computer players
// and the jail check answer in, the fallback match, the stored rules, the
// start-with-properties deal, and a restored match resuming at each saved
// phase.
#include "app/GameManager.h"
#include "app/ShippedDocuments.h"
#include "core/Game.h"
#include "core/IAPlayer.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Tiles/Tile.h"
#include "core/testing/HeadlessMatch.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/Preferences.h"
#include "match/GUIBoard.h"
#include "match/GUIPlayer.h"
#include "popups/NoticePanel.h"
#include "popups/NotificationsPopUp.h"
#include "popups/PopUpManager.h"
#include "popups/SubPopUp.h"
#include "scenes/testing/MatchScreenHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace scenes {
namespace {

// Each test builds a MatchScreenHost, puts in place whatever the start is meant to find (a saved
// match, rules, a stored text or a listener), and then calls Open, since the behaviour under test
// begins there. Saved matches come from a headless match of computer seats that is played to a
// wanted state and written out as a document. After opening, a test either reads the game, the
// screen and the log directly or runs game time until a condition holds. Those waits carry a limit
// in seconds, so a match that stalls fails the test instead of hanging it.
constexpr double kTurnsSeconds = 600;

// A saved match of computer seats, played headless until `stop` holds at a
// frame's end, then changed by `edit` and saved.
nlohmann::ordered_json SavedWhen(int seats, std::uint32_t seed, const std::function<bool(const Game&)>& stop,
                                 const std::function<void(Game&)>& edit = {}) {
    HeadlessMatch match(app::ShippedDocuments::Default().Load(app::ShippedDocuments::kBoard),
                        MatchScreenHost::ShippedRules(),
                        {.seats = std::vector<Seat>(static_cast<std::size_t>(seats), Seat::Computer), .seed = seed});
    // The first frame is played before `stop` is asked at all, so a predicate that already holds
    // on the fresh match cannot end the loop at frame 0. After 100000 frames the loop gives up and
    // the match is saved as it stands, so a caller that depends on the state must check it after
    // restoring.
    for (int frame = 0; frame < 100000 && !(frame > 0 && stop(match.GetGame())); ++frame) match.PlayFrames(1);
    if (edit) edit(match.GetGame());
    nlohmann::ordered_json saved = match.GetGame().SaveGame();
    return saved;
}

// True when the panel is already showing or still waits in the manager's queue, so the answer does
// not depend on whether another pop-up is ahead of it.
bool Asked(popups::SubPopUp& panel) {
    const popups::PopUpManager* manager = popups::PopUpManager::instance();
    const auto& queue = manager->GetQueue();
    return panel.GetObject().IsActiveSelf() || std::find(queue.begin(), queue.end(), &panel) != queue.end();
}

TEST(MatchScreenStartUp, TheJailCheckSpeaksOnlyAfterTheScreenAndTheComputerPlayersHaveAnsweredTheTurnStart) {
    // The player on turn at a turn start, jailed with his last jailed turn.
    const nlohmann::ordered_json saved = SavedWhen(
        2, 4,
        [](const Game& game) {
            // The state alone is not enough here: the player must also not have moved, so that the
            // edit below jails him at the very start of his turn.
            return game.GetGameState() == GameState::StartTurnBeforeMove && !game.ActualPlayerHasMoved();
        },
        [](Game& game) {
            Player& player = game.GetActualPlayer();
            player.SetPosition(game.GetBoard()[10].get());
            player.SetJailed(1);
        });
    MatchScreenHost screen({.saved = saved});
    bool bannerAsked = false;
    bool computerDeciding = false;
    int jailChecks = 0;
    base::ConnectionBag probe;
    // The probe is connected before Open because the jail check is raised while the screen opens.
    // The flags are taken inside the handler, as what counts is what had been asked for at that
    // moment, not what is true once Open returns.
    probe.Listen(Game::onMustPayJailBail, [&](Game&) {
        ++jailChecks;
        bannerAsked = Asked(screen.Screen().notificationsPopUp->Panel(popups::NoticePanel::TurnBanner));
        // A computer player's pending decision is recognised by the scheduler's description of its
        // waiting work. One line must hold both phrases, so rewording those descriptions makes
        // this test fail.
        const std::vector<std::string> waiting = screen.host.GetRuntime().GetScheduler().Describe();
        computerDeciding = std::any_of(waiting.begin(), waiting.end(), [](const std::string& line) {
            return line.find("end-of-frame work queued by") != std::string::npos &&
                   line.find("GameManager") != std::string::npos;
        });
    });
    screen.Open();
    // Checked straight after Open, with no game time run in between: the check must have come
    // exactly once by then.
    EXPECT_EQ(jailChecks, 1);
    EXPECT_TRUE(bannerAsked) << "the screen answers the turn start first";
    EXPECT_TRUE(computerDeciding) << "the computer player answers it before the jail check";
    // The computer player pays the bail and plays on.
    EXPECT_TRUE(screen.RunUntil([&] { return screen.Screen().GetProtocol().TurnsPlayed() >= 2; }, kTurnsSeconds));
}

TEST(MatchScreenStartUp, WithoutAHeldMatchTheScreenMakesFourDefaultSeatsTheThirdOfThemAComputerPlayer) {
    MatchScreenHost screen({.seats = {}});
    screen.Open();
    // Stops the test here if no match was made, before the lines below use the game.
    ASSERT_NE(GameManager::instance()->game, nullptr);
    const Game& game = screen.GetGame();
    ASSERT_EQ(game.GetPlayers().size(), 4u);
    // Listed in seat order: the index is also the seat number, so index 2 is the one computer
    // player.
    const std::vector<std::pair<std::string, ColorType>> expected = {{"Mr. Vossinga", ColorType::Yellow},
                                                                     {"Mr. Pelkinga", ColorType::Green},
                                                                     {"Mr. Quimbles", ColorType::Gray},
                                                                     {"Mr. Tobringa", ColorType::Red}};
    for (std::size_t seat = 0; seat < expected.size(); ++seat) {
        SCOPED_TRACE(expected[seat].first);
        const Player& player = *game.GetPlayers()[seat];
        EXPECT_EQ(player.GetName(), expected[seat].first);
        EXPECT_EQ(static_cast<ColorType>(player.GetColorType()), expected[seat].second);
        EXPECT_EQ(player.IsIA(), seat == 2);
        EXPECT_EQ(player.GetCash(), game.GetGameConfig().GetInitialAmountOfCash());
    }
    EXPECT_FALSE(GameManager::instance()->isSavedGame);
    EXPECT_EQ(screen.Screen().players.size(), 4u);
}

TEST(MatchScreenStartUp, TheFallbackMatchTakesTheStoredRulesWhenTheyAreWholeAndTheBuiltInOnesOtherwise) {
    struct Case {
        const char* name;
        // A function rather than a text, so each document is built when its case runs.
        std::function<std::string()> stored;
        std::int32_t initialCash; // 0: the built-in rules' amount
        bool warned;
    };
    const std::vector<Case> cases = {
        {"whole rules with more cash",
         [] {
             nlohmann::ordered_json rules = MatchScreenHost::ShippedRules();
             rules[GameConfig::INITIAL_CASH_KEY] = 4321;
             return rules.dump();
         },
         4321, false},
        {"a rules document missing a key",
         [] {
             // Only a key is removed and the cash stays at the shipped amount, so the cash comes
             // out the same whether or not this document is taken; the expected warning is what
             // shows that it was turned down.
             nlohmann::ordered_json rules = MatchScreenHost::ShippedRules();
             rules.erase(GameConfig::JAIL_BAIL_KEY);
             return rules.dump();
         },
         0, true},
        {"text that is no document", [] { return std::string("{\"initialCash\": "); }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchScreenHost screen({.seats = {}});
        // Written after the host is built and before the screen opens, so the text is already
        // there when the match is made.
        engine::Preferences::Current().SetString(GameManager::GAMECONFIG_KEY, c.stored());
        screen.Open();
        const std::int32_t builtIn = GameConfig(MatchScreenHost::ShippedRules()).GetInitialAmountOfCash();
        EXPECT_EQ(screen.GetGame().GetPlayers()[0]->GetCash(), c.initialCash != 0 ? c.initialCash : builtIn);
        EXPECT_EQ(screen.host.GetLog().Contains(engine::LogLevel::Warning, "stored rules invalid, using built-in"),
                  c.warned);
    }
}

TEST(MatchScreenStartUp, WithStartWithPropertiesEveryPlayerOwnsHisCountOfDistinctPropertiesAndHasPaidThem) {
    nlohmann::ordered_json rules = MatchScreenHost::ShippedRules();
    rules[GameConfig::START_WITH_PROPERTIES] = true;
    rules[GameConfig::AMOUNT_OF_PROPERTIES_IN_START] = 3;
    MatchScreenHost screen({.seats = {Seat::Computer, Seat::Computer, Seat::Computer}, .seed = 5, .rules = rules});
    std::vector<std::int32_t> spent;
    base::ConnectionBag probe;
    // Looked at before the first turn: the deal runs inside the match's start.
    probe.Listen(Game::onStartTurnBeforeMove, [&](Game& game) {
        // Only the first turn start is measured. Later turns can change cash and ownership, and
        // the sums would no longer describe the deal alone.
        if (!spent.empty()) return;
        for (const auto& player : game.GetPlayers()) {
            std::int32_t prices = 0;
            for (const ObtainableTile* tile : player->GetOwnedTiles()) prices += tile->GetPrice();
            // Cash missing beyond the prices of the owned tiles. With 1500 at the start, tiles of
            // 60, 100 and 140 and 1200 left, it is 1500 - 1200 - 300 = 0.
            spent.push_back(game.GetGameConfig().GetInitialAmountOfCash() - player->GetCash() - prices);
            EXPECT_EQ(player->GetOwnedTiles().size(), 3u) << player->GetName();
        }
    });
    screen.Open();
    ASSERT_TRUE(screen.RunUntil([&] { return !spent.empty(); }, 10));
    // Comparing with three zeros also checks that exactly three players were measured.
    EXPECT_EQ(spent, std::vector<std::int32_t>(3, 0));
    std::vector<const ObtainableTile*> owned;
    for (const auto& player : screen.GetGame().GetPlayers())
        owned.insert(owned.end(), player->GetOwnedTiles().begin(), player->GetOwnedTiles().end());
    // Sorting the pointers puts a tile owned twice next to itself, so finding no equal neighbours
    // proves that the properties are distinct across all players.
    std::sort(owned.begin(), owned.end());
    EXPECT_EQ(std::adjacent_find(owned.begin(), owned.end()), owned.end());
}

TEST(MatchScreenStartUp, TheDealStopsWithAWarningWhenTheBoardRunsOutOfUnownedProperties) {
    nlohmann::ordered_json rules = MatchScreenHost::ShippedRules();
    rules[GameConfig::START_WITH_PROPERTIES] = true;
    // Two players at 20 each ask for 40 properties, more than the 28 the board has, so the deal
    // must run dry.
    rules[GameConfig::AMOUNT_OF_PROPERTIES_IN_START] = 20;
    MatchScreenHost screen({.seats = {Seat::Computer, Seat::Computer}, .seed = 5, .rules = rules});
    screen.Open();
    // The second player owning a tile is the sign that the deal has run.
    ASSERT_TRUE(screen.RunUntil([&] { return screen.GetGame().GetPlayers()[1]->GetOwnedTiles().size() > 0; }, 10));
    std::size_t owned = 0;
    for (const auto& player : screen.GetGame().GetPlayers()) owned += player->GetOwnedTiles().size();
    EXPECT_EQ(owned, 28u) << "every property of the shipped board is dealt";
    EXPECT_TRUE(screen.host.GetLog().Contains(engine::LogLevel::Warning, "no unowned property left"));
}

// ---- A restored match resumes at its saved phase

struct SavedPhase {
    // Becomes part of the generated test name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // Handed to SavedWhen as its stop condition.
    std::function<bool(const Game&)> reached;
};

class RestoredMatch : public testing::TestWithParam<SavedPhase> {};

TEST_P(RestoredMatch, ResumesAtItsSavedPhaseAndPlaysOn) {
    // Seats and seed are the same for each phase; only the frame at which the match is saved
    // differs.
    const nlohmann::ordered_json saved = SavedWhen(3, 7, GetParam().reached);
    MatchScreenHost screen({.saved = saved});
    screen.Open();
    EXPECT_TRUE(GameManager::instance()->isSavedGame);
    EXPECT_TRUE(screen.RunUntil([&] { return screen.Screen().GetProtocol().TurnsPlayed() >= 3; }, kTurnsSeconds));
}

INSTANTIATE_TEST_SUITE_P(
    Phases, RestoredMatch,
    testing::Values(SavedPhase{"TurnStart",
                               [](const Game& game) {
                                   return game.GetGameState() == GameState::StartTurnBeforeMove &&
                                          game.GetAmountTurnsPlayedByActualPlayer() == 0;
                               }},
                    SavedPhase{"UnownedPropertyOffered",
                               [](const Game& game) { return game.GetGameState() == GameState::EmptyObtainable; }},
                    SavedPhase{"AfterTheMove",
                               [](const Game& game) { return game.GetGameState() == GameState::StartTurnAfterMove; }}),
    [](const testing::TestParamInfo<SavedPhase>& info) { return std::string(info.param.name); });

TEST(MatchScreenStartUp, ARestoredMatchHidesTheTokensOfThePlayersWhoLostAndShowsTheirTilesNewOwners) {
    // Waiting until no auction is running or queued means the save is taken when no tile is still
    // up for sale.
    const nlohmann::ordered_json saved = SavedWhen(3, 2, [](const Game& game) {
        return !game.GetLostPlayers().empty() && game.GetGameState() == GameState::StartTurnBeforeMove &&
               game.GetActualAuction() == nullptr && game.GetAuctionQueue().empty();
    });
    MatchScreenHost screen({.saved = saved});
    screen.Open();
    screen.host.RunFrames(2);
    const Game& game = screen.GetGame();
    // SavedWhen also saves when its frame limit is reached, so this confirms that the restored
    // match really has a player who lost; without one the token check would prove nothing about
    // hiding.
    ASSERT_FALSE(game.GetLostPlayers().empty());
    for (match::GUIPlayer* token : screen.Screen().players) {
        SCOPED_TRACE(token->player->GetName());
        // Compared both ways: a lost player's token must be hidden and a remaining player's token
        // must be shown.
        EXPECT_EQ(token->GetObject().IsActiveSelf(), !token->player->HasLost());
    }
    for (const auto& player : game.GetPlayers())
        for (const ObtainableTile* tile : player->GetOwnedTiles())
            EXPECT_TRUE(screen.Screen().guiBoard->GetGuiTile(*tile).token_layout->IsActiveSelf()) << tile->GetId();
}

} // namespace
} // namespace scenes
