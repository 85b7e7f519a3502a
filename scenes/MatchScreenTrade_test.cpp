// Trading on the match screen, pressing the real buttons: two people trading
// from the turn button, a computer player's offer to a person, and a trade
// negotiated from the debt dialog, whose close re-checks the debt; with
// pictures of the dialog at the reference size and in a small landscape
// window.
#include "app/Palette.h"
#include "core/Game.h"
#include "core/Neighbor.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/testing/MatchFixture.h"
#include "popups/BankruptcyPopUp.h"
#include "popups/DebtPopUp.h"
#include "popups/DialogTexts.h"
#include "popups/NoticePanel.h"
#include "popups/NotificationsPopUp.h"
#include "popups/SubPopUp.h"
#include "popups/TradePopUp.h"
#include "scenes/testing/MatchScreenHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace scenes {
namespace {

using popups::NoticePanel;

// Each test calls Open first: it builds the match screen that all the helpers below read through,
// and no SetUp does it. References taken from Game, Seat, Street or Dialog belong to that screen,
// so a test that opens again in a loop must fetch them again.
class MatchScreenTrade : public testing::Test {
protected:
    // Waits up to 2 seconds for the first turn banner. A person's banner is closed here, a
    // computer player's is left to run. The default language is Spanish, which is why the
    // computer's offer is expected to read "Aceptar".
    void Open(MatchScreenOptions options, app::Language language = app::Language::Spanish) {
        screen.reset(); // one match screen at a time: each owns the class-wide state
        screen = std::make_unique<MatchScreenHost>(std::move(options));
        // Set before the screen opens, so that it opens with this language already in the context.
        screen->context.language = language;
        screen->Open();
        ASSERT_TRUE(screen->RunUntil([&] { return Notices().Panel(NoticePanel::TurnBanner).IsOpen(); }, 2));
        if (!Game().GetActualPlayer().IsIA()) Notices().CloseNewPlayerBanner();
    }
    ::Game& Game() const { return screen->GetGame(); }
    Player& Seat(int index) const { return *Game().GetPlayers().at(static_cast<std::size_t>(index)); }
    popups::NotificationsPopUp& Notices() { return *screen->Screen().notificationsPopUp; }
    popups::TradePopUp& Dialog() { return *screen->Screen().tradePopUp; }
    bool DialogShown() { return Dialog().GetObject().IsActiveSelf(); }
    // Runs 0.1 seconds of game time after the click even when the click failed, and hands back the
    // click's own result so that ASSERT_TRUE can report it.
    testing::AssertionResult Press(const std::string& path) {
        testing::AssertionResult pressed = screen->probe.Click(path);
        screen->host.RunGameSeconds(0.1);
        return pressed;
    }
    // The first street of the board and another of its group.
    BuildingTile& Street(int which) const {
        // The first building tile only leads to its group; the index then counts within the
        // group's own list. Street(0) and Street(1) therefore share a group, and an index past its
        // end throws from at().
        for (const std::unique_ptr<Tile>& tile : Game().GetBoard())
            if (BuildingTile* street = tile->AsBuilding())
                return *street->GetNeighbor()->GetTiles().at(static_cast<std::size_t>(which))->AsBuilding();
        throw std::logic_error("no street");
    }
    static std::string Token(const Tile& tile) { return "Square " + std::to_string(tile.GetBoardIndex()) + "/Token"; }

    std::unique_ptr<MatchScreenHost> screen;
};

// One run of the picture test. The name ends both the test's name and the picture names, so it
// must be letters and digits; the label is what the offer button reads in that language.
struct Window {
    const char* name;
    int width, height;
    app::Language language;
    const char* offerLabel;
};

class MatchScreenTradeShots : public MatchScreenTrade, public testing::WithParamInterface<Window> {};

// Follows one deal from start to end: partner, a street from each side, cash on top, offer,
// answer, result notice, and back to the same turn. Both seats are people, so the test itself
// presses for each of them.
TEST_P(MatchScreenTradeShots, TwoPeopleTradeFromTheTurnButtonAndTheBoardFollows) {
    const Window& window = GetParam();
    Open({.seats = {Seat::Human, Seat::Human}, .seed = 2, .width = window.width, .height = window.height},
         window.language);
    BuildingTile& mine = Street(0);
    BuildingTile& theirs = Street(1);
    GiveProperty(Game(), Seat(0), mine);
    GiveProperty(Game(), Seat(1), theirs);
    // Open has only asked the banner to close; the turn's buttons are pressed once it is really
    // gone.
    ASSERT_TRUE(screen->RunUntil([&] { return !Notices().Panel(NoticePanel::TurnBanner).IsOpen(); }, 2));

    ASSERT_TRUE(Press("player panel/Trade_M button"));
    screen->host.RunGameSeconds(0.4);
    ASSERT_TRUE(DialogShown());
    EXPECT_FALSE(screen->probe.IsShown("top banner")) << "the panel's banner makes way";
    screen->Shoot(std::string("TradePartners-") + window.name);
    // With two seats the partner can only be Seat(1), so this name counts from one while Seat
    // counts from zero.
    ASSERT_TRUE(Press("Partner 2"));
    screen->host.RunGameSeconds(0.4);
    ASSERT_TRUE(Press(Token(mine)));
    ASSERT_TRUE(Press(Token(theirs)));
    ASSERT_TRUE(Press("From data/AddCash_M button"));
    // Typed with a thousands comma in both languages; the cash check further down expects it to be
    // read as 25000.
    Dialog().newOfferAmount->SetText("25,000");
    ASSERT_TRUE(Press("CashPanel/Panel/Accept_M button"));
    screen->host.RunGameSeconds(0.4);
    EXPECT_EQ(screen->probe.TextOf("TradePopUp/Card/Offer button"), window.offerLabel);
    const engine::Screenshot composed = screen->Shoot(std::string("TradeComposed-") + window.name);
    const std::optional<engine::Vector2> token = screen->probe.PixelOf(*screen->probe.Find(Token(mine)));
    ASSERT_TRUE(token.has_value());
    // Samples the picture 6 pixels from the token's point. Colour channels run from 0 to 1, hence
    // the scaling by 255, and a difference of up to 8 steps is accepted.
    const engine::Pixel seat = composed.At(static_cast<int>(token->x), static_cast<int>(token->y) + 6);
    const engine::Color color = popups::dialog::ColorOf(Seat(0));
    EXPECT_NEAR(seat.r, color.r * 255, 8) << "the token in its owner's colour";
    EXPECT_NEAR(seat.g, color.g * 255, 8);

    // Read just before the offer, so the difference checked later comes from the trade alone.
    const std::int32_t cashBefore = Seat(0).GetCash();
    ASSERT_TRUE(Press("TradePopUp/Card/Offer button"));
    screen->host.RunGameSeconds(0.6);
    screen->Shoot(std::string("TradeOffered-") + window.name);
    // The same button serves both people: the first press made the offer, this one accepts it. The
    // dialog must be closed and the streets exchanged within the 0.1 seconds that Press runs.
    ASSERT_TRUE(Press("TradePopUp/Card/Offer button"));
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(mine.GetOwner(), &Seat(1));
    EXPECT_EQ(theirs.GetOwner(), &Seat(0));
    EXPECT_EQ(Seat(0).GetCash(), cashBefore - 25000);
    ASSERT_TRUE(screen->RunUntil([&] { return Notices().Panel(NoticePanel::TradeResult).IsOpen(); }, 2));
    Notices().CloseTradeResult();
    ASSERT_TRUE(screen->RunUntil([&] { return !Notices().Panel(NoticePanel::TradeResult).IsOpen(); }, 2));
    EXPECT_TRUE(screen->probe.IsShown("top banner"));
    EXPECT_TRUE(screen->probe.IsInteractable("player panel/ThrowDice_M button")) << "the turn goes on";
}

INSTANTIATE_TEST_SUITE_P(Windows, MatchScreenTradeShots,
                         testing::Values(Window{"Reference", 1080, 1920, app::Language::Spanish, "Ofrecer"},
                                         Window{"SmallLandscape", 960, 540, app::Language::English, "Offer"}),
                         [](const testing::TestParamInfo<Window>& info) { return info.param.name; });

TEST_F(MatchScreenTrade, AComputersOfferOpensTheDialogForThePersonAndItsAnswerLetsTheComputerGoOn) {
    // A computer player on turn that shares a group with a person offers a
    // trade in some of its first decisions; the first seed that does is used.
    bool offered = false;
    // Every seed starts a fresh match. A round ends when the dialog appears or when the turn
    // reaches the person without an offer, and the first offer stops the search with that match
    // still open.
    for (std::uint32_t seed = 1; seed <= 40 && !offered; ++seed) {
        Open({.seats = {Seat::Computer, Seat::Human}, .seed = seed});
        GiveProperty(Game(), Seat(0), Street(0));
        GiveProperty(Game(), Seat(1), Street(1));
        ASSERT_TRUE(screen->RunUntil([&] { return DialogShown() || !Game().GetActualPlayer().IsIA(); }, 60));
        offered = DialogShown();
    }
    ASSERT_TRUE(offered);
    screen->host.RunGameSeconds(0.6);
    EXPECT_EQ(screen->probe.TextOf("From data/Name"), Seat(0).GetName());
    EXPECT_TRUE(screen->probe.IsShown("Message"));
    EXPECT_EQ(screen->probe.TextOf("TradePopUp/Card/Offer button"), "Aceptar");
    ASSERT_TRUE(Press("TradePopUp/Card/Offer button"));
    // The terms are the computer's choice, but the person's street of the shared group must be
    // what it gets.
    EXPECT_EQ(Street(1).GetOwner(), &Seat(0));
    ASSERT_TRUE(screen->RunUntil([&] { return Notices().Panel(NoticePanel::TradeResult).IsOpen(); }, 2));
    Notices().CloseTradeResult();
    EXPECT_TRUE(screen->RunUntil([&] { return !Game().GetActualPlayer().IsIA(); }, 60))
        << "the computer player resumed and ended its turn";
}

// Both cases start 10,000 in debt and reach the trade through the debt dialog. One sells the
// street for enough cash, the other cancels, and what the debt dialog does afterwards must follow
// the cash.
TEST_F(MatchScreenTrade, ATradeFromTheDebtDialogClosesItWhenTheDebtIsPaidAndBringsItBackOtherwise) {
    struct Case {
        const char* name;
        bool askCash;
        bool debtBack;
    };
    for (const Case& c : {Case{"cash asked for a street clears the debt", true, false},
                          Case{"cancelled", false, true}}) {
        SCOPED_TRACE(c.name);
        Open({.seats = {Seat::Human, Seat::Computer}, .seed = 2});
        ASSERT_TRUE(screen->RunUntil([&] { return !Notices().Panel(NoticePanel::TurnBanner).IsOpen(); }, 2));
        BuildingTile& street = Street(0);
        GiveProperty(Game(), Seat(0), street);
        // Takes all the cash and 10,000 more: with 200,000 in hand the change is -210,000 and the
        // seat is left at -10,000.
        const std::int32_t debt = -Seat(0).GetCash() - 10000;
        Seat(0).AddCash(debt);
        // Raised by hand with the same amount that AddCash took; the debt dialog is awaited from
        // here.
        screen->Screen().onUnreportedCashChange.Raise(Seat(0), debt);
        popups::DebtPopUp& dialog = *screen->Screen().debtPopUp;
        ASSERT_TRUE(screen->RunUntil([&] { return dialog.GetObject().IsActiveSelf(); }, 2));
        ASSERT_TRUE(Press("DebtPopUp card/Trade_M button"));
        ASSERT_TRUE(screen->RunUntil([&] { return DialogShown(); }, 2));
        ASSERT_TRUE(Press("Partner 2"));
        screen->host.RunGameSeconds(0.4);
        if (c.askCash) {
            // The street for a quarter of its price: the computer takes it.
            ASSERT_TRUE(Press(Token(street)));
            ASSERT_TRUE(Press("To data/AddCash_M button"));
            // The quarter must cover the 10,000 owed, so the street has to cost at least 40,000.
            // At a price of 60,000 the seat would receive 15,000 and end at 5,000.
            Dialog().newOfferAmount->SetText(std::to_string(street.GetPrice() / 4));
            ASSERT_TRUE(Press("CashPanel/Panel/Accept_M button"));
            screen->host.RunGameSeconds(0.4);
            ASSERT_TRUE(Press("TradePopUp/Card/Offer button"));
        } else {
            ASSERT_TRUE(Press("TradePopUp/Card/Cancel_M button"));
        }
        ASSERT_TRUE(screen->RunUntil([&] { return !DialogShown(); }, 2));
        // Leaves time for the debt dialog to return, so that finding it closed in the paid case
        // means something.
        screen->host.RunGameSeconds(1);
        EXPECT_EQ(Seat(0).GetCash() >= 0, !c.debtBack);
        EXPECT_EQ(dialog.GetObject().IsActiveSelf(), c.debtBack);
    }
}

// Ends a two-seat match by making the computer bankrupt while the person has a dialog open, then
// follows the bankruptcy notice through to the ranking.
TEST_F(MatchScreenTrade, TheEndOfTheMatchTakesAwayAnOpenTradeOrDebtDialog) {
    struct Case {
        const char* name;
        bool inDebt;
    };
    for (const Case& c : {Case{"a trade being put together", false}, Case{"the person's debt", true}}) {
        SCOPED_TRACE(c.name);
        Open({.seats = {Seat::Human, Seat::Computer}, .seed = 2});
        ASSERT_TRUE(screen->RunUntil([&] { return !Notices().Panel(NoticePanel::TurnBanner).IsOpen(); }, 2));
        popups::DebtPopUp& debt = *screen->Screen().debtPopUp;
        if (c.inDebt) {
            const std::int32_t change = -Seat(0).GetCash() - 10000;
            Seat(0).AddCash(change);
            screen->Screen().onUnreportedCashChange.Raise(Seat(0), change);
            ASSERT_TRUE(screen->RunUntil([&] { return debt.GetObject().IsActiveSelf(); }, 2));
        } else {
            ASSERT_TRUE(Press("player panel/Trade_M button"));
            ASSERT_TRUE(screen->RunUntil([&] { return DialogShown(); }, 2));
        }
        // No game time runs between this call and the two checks, so both dialogs must close
        // within the call itself.
        Game().SetBankrupt(Seat(1));
        EXPECT_FALSE(DialogShown());
        EXPECT_FALSE(debt.GetObject().IsActiveSelf());
        popups::BankruptcyPopUp& notice = *screen->Screen().bankruptcyPopUp;
        ASSERT_TRUE(screen->RunUntil([&] { return notice.GetObject().IsActiveSelf(); }, 2));
        screen->host.RunGameSeconds(0.5);
        ASSERT_TRUE(screen->probe.Click(*notice.continueButton));
        ASSERT_TRUE(screen->RunUntil([&] { return screen->EndOfMatchShown(); }, 10));
        // Checked again because a dialog that was only put aside could return once the notice has
        // closed.
        EXPECT_FALSE(DialogShown()) << "nothing comes back over the ranking";
        EXPECT_FALSE(debt.GetObject().IsActiveSelf());
    }
}

} // namespace
} // namespace scenes
