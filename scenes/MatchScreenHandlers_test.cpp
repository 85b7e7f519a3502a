// What the match screen shows for each family of engine events, and which
// engine answer ends the sequence: one table per family (landings, money,
// jail, auctions, bankruptcy), each case a computer player's first throw
// with the dice fixed, from a tile and a state set before the match starts.
#include "core/Game.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/testing/EventRecorder.h"
#include "match/Dices.h"
#include "match/GUIBoard.h"
#include "match/GUIPlayer.h"
#include "match/GUITile.h"
#include "match/InGamePlayerGUI.h"
#include "popups/BankruptcyPopUp.h"
#include "popups/NoticePanel.h"
#include "popups/NotificationsPopUp.h"
#include "popups/SubPopUp.h"
#include "scenes/testing/MatchScreenHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace scenes {
namespace {

// Limit, in seconds, that Play gives RunUntil. A sequence that gets none of the three answers
// fails its case at this bound instead of running on.
constexpr double kSequenceSeconds = 60;

// The engine's answers that end a sequence of the first throw.
constexpr const char* kAnswers[] = {"onStartTurnAfterMove", "onDoubleDice", "onEndTurnAfterMove"};

// One row of a table, written with designated initializers, so a row must name its fields in the
// order they are declared here. `prepare`, `check` and `rules` may be left out and are then empty.
struct Case {
    const char* name;
    // The first player's tile before the match starts, and his dice.
    int from;
    // The walk is the sum of both: from tile 0, dice 1 and 2 land on tile 3. Equal values make a
    // double, which the first jail case relies on.
    int first, second;
    // Events the throw must raise, in order, among those named in `expected`.
    std::vector<std::string> events;
    // The engine's answer that ends the throw's sequence.
    std::string answer;
    // The dialogs shown meanwhile, in the order they first showed.
    std::vector<std::string> shown;
    // Changes to the match before it starts (the first player is on turn).
    std::function<void(Game&)> prepare = {};
    // Checked once the sequence has ended.
    std::function<void(MatchScreenHost&)> check = {};
    // Handed to the host as it is. Left empty, the match runs on the rules the host falls back to.
    std::optional<nlohmann::ordered_json> rules = {};
};

// The dialogs of the match scene, by the name of their object.
std::vector<std::string> ShownNow(MatchScreenHost& screen) {
    std::vector<std::string> names;
    popups::NotificationsPopUp& notices = *screen.Screen().notificationsPopUp;
    // Activity of the objects is read here, not an event. This order of collection matters when
    // two dialogs are first seen in the same look: they then enter the `shown` list of Play in
    // this order.
    for (const engine::Ref<popups::SubPopUp>& panel : notices.subPopUps)
        if (panel->GetObject().IsActiveSelf()) names.push_back(panel->GetObject().GetName());
    if (screen.Screen().bankruptcyPopUp->GetObject().IsActiveSelf()) names.push_back("BankruptcyPopUp");
    if (screen.EndOfMatchShown()) names.push_back("EndGamePopUp");
    return names;
}

// Runs one case on a screen of its own, so no state passes from one row to the next. The recorder
// and the start listener are in place before Open, because the match is prepared inside
// onStartGame and that event must not be missed.
void Play(const Case& c) {
    SCOPED_TRACE(c.name);
    MatchScreenHost screen({.seats = {Seat::Computer, Seat::Computer}, .seed = 9, .rules = c.rules});
    EventRecorder recorder;
    // The events the case names plus the three answers are recorded, and others are ignored. A row
    // therefore fails on a missing, repeated or reordered event of its own list, but not on an
    // extra event it doesn't name.
    std::vector<std::string> watched = c.events;
    for (const char* answer : kAnswers) watched.push_back(answer);
    // Events are picked by comparing names. A misspelt name in a row matches nothing here, and
    // shows later as a difference between the recorded and the expected events.
    Game::VisitEvents([&](const char* name, auto& event) {
        if (std::find(watched.begin(), watched.end(), name) != watched.end()) recorder.Watch(event, name);
    });
    // Declared after `screen`, which its listener captures by reference, so the bag is destroyed
    // first.
    base::ConnectionBag setUp;
    setUp.Listen(Game::onStartGame, [&](Game& game) {
        // Moves the player in the engine alone. The token on the board isn't carried along, which
        // is why the failed double, started on tile 10, finds the token on tile 0.
        game.GetActualPlayer().SetPosition(game.GetBoard()[static_cast<std::size_t>(c.from)].get());
        // Taken before `prepare` so that its changes can be told apart. If it cuts a player from
        // 5000 to 1000, the delta raised below is -4000; a seat whose cash is unchanged raises
        // nothing.
        std::vector<std::int32_t> cash;
        for (const auto& player : game.GetPlayers()) cash.push_back(player->GetCash());
        if (c.prepare) c.prepare(game);
        // The case's own cash changes, for the invariant checker.
        for (std::size_t seat = 0; seat < cash.size(); ++seat)
            if (const std::int32_t delta = game.GetPlayers()[seat]->GetCash() - cash[seat])
                screen.Screen().onUnreportedCashChange.Raise(*game.GetPlayers()[seat], delta);
        // Set at the start of the match, ahead of the first throw, so the walk from `from` ends on
        // the tile the row is about.
        screen.Screen().dices->FixResults(c.first, c.second);
    });
    screen.Open();

    std::vector<std::string> shown;
    // Both the stop condition and the sampler of dialogs: each call first adds the dialogs not
    // seen before, then looks for an answer. A dialog that opens twice is listed once, and one
    // that comes and goes between two calls isn't listed.
    auto answered = [&] {
        for (const std::string& name : ShownNow(screen))
            if (std::find(shown.begin(), shown.end(), name) == shown.end()) shown.push_back(name);
        return std::any_of(std::begin(kAnswers), std::end(kAnswers), [&](const char* answer) {
            return std::find(recorder.names.begin(), recorder.names.end(), answer) != recorder.names.end();
        });
    };
    // A fatal failure here leaves Play but not the test that called it, so the remaining rows of
    // the table still run.
    ASSERT_TRUE(screen.RunUntil(answered, kSequenceSeconds));
    // Whatever the answer starts (the next turn's banner) is not part of the sequence.
    std::vector<std::string> events;
    std::string answer;
    // Splits the record at the first answer. From onEmptyObtainable, onTileBought,
    // onStartTurnAfterMove, the first two become `events` and the third `answer`; whatever follows
    // is dropped.
    for (const std::string& name : recorder.names) {
        if (std::find(std::begin(kAnswers), std::end(kAnswers), name) != std::end(kAnswers)) {
            answer = name;
            break;
        }
        events.push_back(name);
    }
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(answer, c.answer);
    // The banner belongs to the turn and not to the throw, so the rows don't list it.
    std::erase(shown, "TurnBanner");
    EXPECT_EQ(shown, c.shown);
    if (c.check) c.check(screen);
}

Player& Other(Game& game) { return *game.GetPlayers()[1]; }

// Gives a tile away without any payment. Ownership is kept on both sides, in the player's tiles
// and in the tile's owner, so both calls are needed. `index` must be a tile that can be owned.
void Own(Game& game, int index, Player& owner) {
    ObtainableTile& tile = *game.GetBoard()[static_cast<std::size_t>(index)]->AsObtainable();
    owner.AddTile(tile);
    tile.SetOwner(game, &owner);
}

// Looks at the owner's token on the drawn board instead of the engine's owner, so it proves that
// the purchase reached the screen.
bool OwnerShown(MatchScreenHost& screen, int index) {
    return screen.Screen().guiBoard->GetGuiTile(index).token_layout->IsActiveSelf();
}

// Once the counts have ended, the seat's cash text shows his cash.
void ExpectCashShown(MatchScreenHost& screen, int seat) {
    screen.host.RunGameSeconds(match::InGamePlayerGUI::kCountSeconds + 0.1);
    match::InGamePlayerGUI& panel = *screen.Screen().playerGUI;
    // The cash texts are ordered by panel slot and not by seat, so the seat has to be translated
    // first.
    const int slot = panel.indexDictionary.at(seat);
    EXPECT_EQ(
        panel.playersCash[static_cast<std::size_t>(slot)]->GetText(),
        PersistenceHelper::ToMoneyFormat(screen.GetGame().GetPlayers()[static_cast<std::size_t>(seat)]->GetCash()));
}

// The tile where the drawn token stands, which can differ from the player's position in the
// engine.
int TokenTile(MatchScreenHost& screen, int seat) {
    return screen.Screen().players[static_cast<std::size_t>(seat)]->positionIndex;
}

// The first three rows land on the same tile, 0 + 1 + 2 = 3, and `prepare` alone makes it unowned,
// the other player's or his own. The corner is 26 + 1 + 3 = 30, from which the token must end on
// 10, and the card tile is 12 + 1 + 2 = 15.
TEST(MatchScreenHandlers, LandingsShowTheirTileAndHandBackOnce) {
    const std::vector<Case> cases = {
        {.name = "an unowned street the computer buys",
         .from = 0,
         .first = 1,
         .second = 2,
         .events = {"onEmptyObtainable", "onTileBought"},
         .answer = "onStartTurnAfterMove",
         .shown = {"Dice"},
         .check =
             [](MatchScreenHost& screen) {
                 EXPECT_TRUE(OwnerShown(screen, 3));
                 EXPECT_EQ(TokenTile(screen, 0), 3);
             }},
        {.name = "another player's street charges its rent",
         .from = 0,
         .first = 1,
         .second = 2,
         .events = {"onPayRent"},
         .answer = "onStartTurnAfterMove",
         .shown = {"Dice"},
         .prepare = [](Game& game) { Own(game, 3, Other(game)); }},
        {.name = "his own street: nothing happens",
         .from = 0,
         .first = 1,
         .second = 2,
         .events = {"onNothingHappensBuildingTile"},
         .answer = "onStartTurnAfterMove",
         .shown = {"Dice"},
         .prepare = [](Game& game) { Own(game, 3, game.GetActualPlayer()); }},
        {.name = "the go-to-jail corner: the walk, then the jail",
         .from = 26,
         .first = 1,
         .second = 3,
         .events = {"onJailed"},
         .answer = "onEndTurnAfterMove",
         .shown = {"Dice", "Jailed"},
         .check = [](MatchScreenHost& screen) { EXPECT_EQ(TokenTile(screen, 0), 10); }},
        {.name = "a card tile: the card's notice",
         .from = 12,
         .first = 1,
         .second = 2,
         .events = {"onPlayerGetCard"},
         .answer = "onStartTurnAfterMove",
         .shown = {"Dice", "Card"}},
    };
    for (const Case& c : cases) Play(c);
}

// The taxes are reached at 0 + 1 + 3 = 4 and 23 + 1 + 3 = 27. In the last row 36 + 2 + 3 goes past
// the start, so the salary must be raised before the events of the tile he lands on.
TEST(MatchScreenHandlers, MoneyLandingsCountTheCashAndHandBackOnce) {
    const std::vector<Case> cases = {
        {.name = "the plain tax is charged without a notice for a computer player",
         .from = 0,
         .first = 1,
         .second = 3,
         .events = {"onPayTax"},
         .answer = "onStartTurnAfterMove",
         .shown = {"Dice"},
         .check = [](MatchScreenHost& screen) { ExpectCashShown(screen, 0); }},
        {.name = "the semaphore tax is charged by the dice",
         .from = 23,
         .first = 1,
         .second = 3,
         .events = {"onSemaphore", "onPayTax"},
         .answer = "onStartTurnAfterMove",
         .shown = {"Dice"}},
        {.name = "passing the start pays the salary on the way",
         .from = 36,
         .first = 2,
         .second = 3,
         .events = {"onPaySalary", "onEmptyObtainable", "onTileBought"},
         .answer = "onStartTurnAfterMove",
         .shown = {"Dice"}},
    };
    for (const Case& c : cases) Play(c);
}

TEST(MatchScreenHandlers, JailSequencesEndTheTurnOrHandBackTheFailedThrow) {
    nlohmann::ordered_json jailOnFirstDouble = MatchScreenHost::ShippedRules();
    // With a limit of 0 the very first double is already one too many, so a single throw of 2 and
    // 2 is enough. The change is made on a copy of the shipped rules and used by the first row
    // alone.
    jailOnFirstDouble[GameConfig::MAX_TURNS_OF_DOUBLE_DICE] = 0;
    const std::vector<Case> cases = {
        {.name = "too many doubles: no walk, the jail notice with its line, the token to the jail",
         .from = 0,
         .first = 2,
         .second = 2,
         .events = {"onJailedForDoubleDice"},
         .answer = "onEndTurnAfterMove",
         .shown = {"Doubles", "Jailed"},
         .check = [](MatchScreenHost& screen) { EXPECT_EQ(TokenTile(screen, 0), 10); },
         .rules = jailOnFirstDouble},
        {.name = "a jailed computer who fails his double stays in jail",
         .from = 10,
         .first = 1,
         .second = 2,
         .events = {"onFailedToExitJail"},
         .answer = "onStartTurnAfterMove",
         .shown = {"Dice"},
         .prepare = [](Game& game) { game.GetActualPlayer().SetJailed(3); },
         // The token stands where it stood: no walk.
         .check = [](MatchScreenHost& screen) { EXPECT_EQ(TokenTile(screen, 0), 0); }},
    };
    for (const Case& c : cases) Play(c);
}

// Adding minus his cash plus 1000 leaves him exactly 1000, whatever he started with. The check
// asks that tile 3 shows an owner, without saying which player won it.
TEST(MatchScreenHandlers, AComputerWhoCannotPayTheStreetHasItAuctionedAndTheWinnerShownBeforeTheHandBack) {
    Play({.name = "an auction chosen by the computer player opens without the bank's notice",
          .from = 0,
          .first = 1,
          .second = 2,
          .events = {"onEmptyObtainable", "onAuctionStarted", "onAuctionEnded"},
          .answer = "onStartTurnAfterMove",
          .shown = {"Dice", "AuctionWinner"},
          .prepare = [](Game& game) { game.GetActualPlayer().AddCash(-game.GetActualPlayer().GetCash() + 1000); },
          .check = [](MatchScreenHost& screen) { EXPECT_TRUE(OwnerShown(screen, 3)); }});
}

// Three seats, so two players remain after the bankruptcy and the match can go on.
TEST(MatchScreenHandlers, BankruptcyShowsItsNoticeHidesTheTokenAndEndsOnlyTheTurnOfThePlayerOnTurn) {
    struct Bankrupt {
        const char* name;
        int seat;
        bool endsTheTurn;
    };
    for (const Bankrupt& b : {Bankrupt{"the player on turn", 0, true}, Bankrupt{"a player not on turn", 1, false}}) {
        SCOPED_TRACE(b.name);
        MatchScreenHost screen({.seats = {Seat::Computer, Seat::Computer, Seat::Computer}, .seed = 4});
        screen.Open();
        popups::SubPopUp& banner = screen.Screen().notificationsPopUp->Panel(popups::NoticePanel::TurnBanner);
        // Waits for the gap between the banner and the first move, so the bankruptcy strikes a
        // turn that has begun but in which nobody has moved.
        ASSERT_TRUE(screen.RunUntil([&] { return !banner.IsOpen() && !screen.GetGame().ActualPlayerHasMoved(); }, 5));
        // Watched from here on, so that the list holds just the turn ends that follow the
        // bankruptcy.
        EventRecorder turns;
        turns.Watch(Game::onEndTurnAfterMove, "onEndTurnAfterMove");
        Game& game = screen.GetGame();
        Player& bankrupt = *game.GetPlayers()[static_cast<std::size_t>(b.seat)];
        game.SetBankrupt(bankrupt);
        popups::BankruptcyPopUp& notice = *screen.Screen().bankruptcyPopUp;
        // No frame is run between SetBankrupt and this line: the notice must open within the call
        // itself.
        EXPECT_TRUE(notice.GetObject().IsActiveSelf());
        // Nothing is pressed, so the notice has to close by itself. The token is checked after
        // that.
        ASSERT_TRUE(screen.RunUntil([&] { return !notice.GetObject().IsActiveSelf(); }, 10));
        EXPECT_FALSE(screen.Screen().players[static_cast<std::size_t>(b.seat)]->GetObject().IsActiveSelf());
        if (b.endsTheTurn) {
            // The end of the turn may come some time after the notice has closed, hence the second
            // wait. For a player not on turn the list must still be empty at this point, and seat
            // 0 still on turn.
            EXPECT_TRUE(screen.RunUntil([&] { return !turns.names.empty(); }, 10));
            EXPECT_NE(&game.GetActualPlayer(), &bankrupt);
        } else {
            EXPECT_EQ(turns.names, std::vector<std::string>{});
            EXPECT_EQ(game.GetActualPlayerIndex(), 0);
        }
    }
}

} // namespace
} // namespace scenes
