// The match notices and the dialogs at the end of a player's road, on the
// match screen: their forms, texts and timings, the self-pressing while a
// computer player is on turn, and the way back to the main menu.
#include "app/GameManager.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/Trade.h"
#include "engine/storage/Preferences.h"
#include "popups/BankruptcyPopUp.h"
#include "popups/DebtPopUp.h"
#include "popups/EndGamePopUp.h"
#include "popups/NoticePanel.h"
#include "popups/NotificationsPopUp.h"
#include "popups/SubPopUp.h"
#include "scenes/testing/MatchScreenHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace scenes {
namespace {

using popups::NoticePanel;

// The shared screen stays null until OpenWith runs, and the accessors below go through it. Tests
// that need other seats or two matches at once build their own hosts and leave it null.
class MatchNotices : public testing::Test {
protected:
    // A person on turn first, then a computer player, the turn banner gone.
    void OpenWith(std::vector<Seat> seats) {
        screen = std::make_unique<MatchScreenHost>(MatchScreenOptions{.seats = std::move(seats), .seed = 2});
        screen->Open();
        // The banner must be seen open first. Before it appears, the wait for a closed banner
        // would be met at once, and the test would start with the banner still to come.
        ASSERT_TRUE(screen->RunUntil([&] { return Panel(NoticePanel::TurnBanner).IsOpen(); }, 2));
        // A person's banner stays until it is closed, while a computer player's goes by itself
        // within the two seconds allowed below.
        if (!screen->GetGame().GetActualPlayer().IsIA()) Notices().CloseNewPlayerBanner();
        ASSERT_TRUE(screen->RunUntil([&] { return !Panel(NoticePanel::TurnBanner).IsOpen(); }, 2));
    }
    popups::NotificationsPopUp& Notices() { return *screen->Screen().notificationsPopUp; }
    popups::SubPopUp& Panel(NoticePanel panel) { return Notices().Panel(panel); }

    std::unique_ptr<MatchScreenHost> screen;
};

TEST_F(MatchNotices, ATaxOfZeroShowsThePayFormAndARefundShowsFromOneUp) {
    OpenWith({Seat::Human, Seat::Computer});
    struct Case {
        std::int32_t amount;
        const char* payText;
        const char* description;
        engine::Color color;
        const char* shown;
    };
    // The sign picks the form and the amount is shown without it: -1500 gives the pay form with "$
    // 1,500", 0 is still a payment, and 1 is the smallest refund.
    for (const Case& c :
         {Case{0, "Pagar", "Toca pagar impuestos.", popups::NotificationsPopUp::kPayColor, "$ 0"},
          Case{-1500, "Pagar", "Toca pagar impuestos.", popups::NotificationsPopUp::kPayColor, "$ 1,500"},
          Case{1, "Cobrar", "Hacienda te devuelve dinero.", popups::NotificationsPopUp::kRefundColor, "$ 1"}}) {
        SCOPED_TRACE(c.amount);
        int continued = 0;
        Notices().ShowTax(screen->GetGame().GetActualPlayer(), c.amount, [&] { ++continued; });
        EXPECT_EQ(Notices().taxPayText->GetText(), c.payText);
        EXPECT_EQ(Notices().taxDescription->GetText(), c.description);
        EXPECT_EQ(Notices().taxAmount->GetText(), c.shown);
        EXPECT_EQ(Notices().taxAmount->color, c.color);
        // A person's notice waits; two taps run the continuation once.
        screen->host.RunGameSeconds(2);
        EXPECT_TRUE(Panel(NoticePanel::Tax).IsOpen());
        // Both taps come before a frame runs, so the second one meets a notice that has already
        // been accepted and must not continue again.
        Notices().taxAcceptButton->Click();
        Notices().taxAcceptButton->Click();
        // The panel has to be gone before the next round, since a notice asked for while another
        // shows would wait and leave the old texts in place.
        ASSERT_TRUE(screen->RunUntil([&] { return !Panel(NoticePanel::Tax).IsOpen(); }, 1));
        EXPECT_EQ(continued, 1);
    }
}

TEST_F(MatchNotices, TheTurnBannerOfAComputerPlayerClosesItselfAfterASecondAndAPersonsStays) {
    MatchScreenHost human({.seats = {Seat::Human, Seat::Computer}, .seed = 2});
    human.Open();
    popups::SubPopUp& banner = human.Screen().notificationsPopUp->Panel(NoticePanel::TurnBanner);
    // Three seconds is well beyond the one second after which a computer player's banner closes,
    // so a banner still open here is not merely slow.
    human.host.RunGameSeconds(3);
    EXPECT_TRUE(banner.IsOpen());
    EXPECT_EQ(human.Screen().notificationsPopUp->newPlayerName->GetText(), "Rojo");

    MatchScreenHost computer({.seats = {Seat::Computer, Seat::Human}, .seed = 2});
    computer.Open();
    popups::SubPopUp& itsBanner = computer.Screen().notificationsPopUp->Panel(NoticePanel::TurnBanner);
    // The clock starts when the banner is seen open and not when the match opens. Still open after
    // 0.9 seconds and closed within another 0.5, it stays for about one second.
    ASSERT_TRUE(computer.RunUntil([&] { return itsBanner.IsOpen(); }, 0.5));
    computer.host.RunGameSeconds(0.9);
    EXPECT_TRUE(itsBanner.IsOpen());
    EXPECT_TRUE(computer.RunUntil([&] { return !itsBanner.IsOpen(); }, 0.5));
}

TEST_F(MatchNotices, TheBanksAuctionNoticeAcceptsItselfAfterItsDelayAlsoForAPerson) {
    OpenWith({Seat::Human, Seat::Computer});
    int opened = 0;
    Notices().ShowMunicipalAuction([&] { ++opened; });
    // Nothing is pressed in this test. No call by 1.3 seconds and one within the next 0.3 place
    // the delay between 1.3 and 1.6 seconds.
    screen->host.RunGameSeconds(1.3);
    EXPECT_EQ(opened, 0);
    ASSERT_TRUE(screen->RunUntil([&] { return opened == 1; }, 0.3));
    EXPECT_TRUE(screen->RunUntil([&] { return !Panel(NoticePanel::MunicipalAuction).IsOpen(); }, 1));
}

TEST_F(MatchNotices, ANoticeAskedForWhileAnotherShowsWaitsAndIsFilledInOnlyWhenShown) {
    OpenWith({Seat::Human, Seat::Computer});
    // The tax notice is given an empty continuation, which accepting it has to tolerate.
    Notices().ShowTax(screen->GetGame().GetActualPlayer(), -10, {});
    Notices().ShowDices(7);
    // The request must leave the dice text alone while it waits; the number is written when its
    // turn comes, after the tax notice is accepted.
    EXPECT_NE(Notices().normalDicesNumber->GetText(), "7");
    EXPECT_FALSE(Panel(NoticePanel::Dice).IsOpen());
    Notices().taxAcceptButton->Click();
    ASSERT_TRUE(screen->RunUntil([&] { return Panel(NoticePanel::Dice).IsOpen(); }, 1));
    EXPECT_EQ(Notices().normalDicesNumber->GetText(), "7");
    // Close tells whether there was a notice to close: true for the open dice notice, false on the
    // second call with nothing showing.
    EXPECT_TRUE(Notices().Close());
    EXPECT_FALSE(Panel(NoticePanel::Dice).IsOpen());
    EXPECT_FALSE(Notices().Close());
}

TEST_F(MatchNotices, TheTradeResultsContinuationRunsOnceThoughBothThePressAndTheTimedCloseReachIt) {
    // A computer player is on turn, so the result notice also closes by itself after a while.
    OpenWith({Seat::Computer, Seat::Human});
    Game& game = screen->GetGame();
    auto trade =
        std::make_shared<Trade>(game, Offer(*game.GetPlayers()[0], {}, {}, 0), Offer(*game.GetPlayers()[1], {}, {}, 0));
    int continued = 0;
    Notices().ShowTradeResult(*trade, "Accepted", [&] { ++continued; });
    EXPECT_EQ(Notices().resultText->GetText(), "Accepted");
    EXPECT_EQ(Notices().fromPlayerResult->GetText(), "Rojo");
    EXPECT_EQ(Notices().toPlayerResult->GetText(), "Amarillo");
    // This stands for the press. The 1.5 seconds after it leave room for the timed close, which
    // must find the continuation already used.
    Notices().CloseTradeResult();
    screen->host.RunGameSeconds(1.5);
    EXPECT_EQ(continued, 1);
}

TEST_F(MatchNotices, APersonInDebtIsShownHisNegativeCashWithItsSignAndDeclaresBankruptcyOnceForTwoTaps) {
    OpenWith({Seat::Human, Seat::Computer});
    Player& player = screen->GetGame().GetActualPlayer();
    // Chosen so that the cash ends at -1500 whatever the player holds: with 2000 in hand the
    // change is -3500.
    const std::int32_t change = -player.GetCash() - 1500;
    // The change is announced on the screen's event before the cash itself is altered.
    screen->Screen().onUnreportedCashChange.Raise(player, change);
    player.AddCash(change);
    popups::DebtPopUp& debt = *screen->Screen().debtPopUp;
    ASSERT_TRUE(screen->RunUntil([&] { return debt.GetObject().IsActiveSelf(); }, 1));
    EXPECT_EQ(debt.playerMoney->GetText(), "$ -1,500");
    debt.redempt->Click();
    debt.redempt->Click();
    ASSERT_TRUE(screen->RunUntil([&] { return !debt.GetObject().IsActiveSelf(); }, 1));
    screen->host.RunGameSeconds(0.5);
    // Comparing the whole list shows both that the player lost and that the second tap did not
    // enter him again.
    EXPECT_EQ(screen->GetGame().GetLostPlayers(), std::vector<Player*>{&player});
    EXPECT_TRUE(screen->Screen().bankruptcyPopUp->GetObject().IsActiveSelf());
}

TEST_F(MatchNotices, TheEndOfMatchRanksTheLastToLoseSecondDeletesTheSavedMatchAndLeadsToTheMainMenu) {
    MatchScreenHost ended({.seats = {Seat::Computer, Seat::Computer, Seat::Computer, Seat::Computer}, .seed = 6});
    // Stored before the match opens, so that its absence at the end shows a deletion and not a key
    // that was never there.
    engine::Preferences::Current().SetString(GameManager::SAVED_GAME_KEY, "{}");
    ended.Open();
    Game& game = ended.GetGame();
    const auto& seats = game.GetPlayers();
    // A wins; C, D, B lose in that order.
    for (std::size_t seat : {2u, 3u, 1u}) {
        // Places are given from the last loss backwards. With the losses in the order of seats 2,
        // 3 and 1, seat 1 comes second, seat 3 third, seat 2 fourth, and seat 0 wins.
        game.SetBankrupt(*seats[seat]);
        popups::BankruptcyPopUp& notice = *ended.Screen().bankruptcyPopUp;
        // The last bankruptcy also ends the match, so either the notice or the end dialog
        // satisfies the wait.
        ASSERT_TRUE(ended.RunUntil([&] { return notice.GetObject().IsActiveSelf() || ended.EndOfMatchShown(); }, 10));
        // With computer players in all the seats the notice goes away without a press. It must be
        // closed before the next loss, or the next wait would be met by the old notice.
        ASSERT_TRUE(ended.RunUntil([&] { return !notice.GetObject().IsActiveSelf(); }, 5));
    }
    ASSERT_TRUE(ended.RunUntil([&] { return ended.EndOfMatchShown(); }, 5));
    EXPECT_FALSE(engine::Preferences::Current().HasKey(GameManager::SAVED_GAME_KEY));
    ended.host.RunGameSeconds(1);
    popups::EndGamePopUp& endGame = *ended.host.GetRuntime().FindObjectOfType<popups::EndGamePopUp>();
    EXPECT_EQ(endGame.winnerName->GetText(), "Rojo");
    const std::vector<std::pair<std::string, std::string>> ranking = {
        {"2.", "Amarillo"}, {"3.", "Gris"}, {"4.", "Verde"}};
    // The winner has a field of his own, so slot 0 of these lists holds the second place.
    for (std::size_t slot = 0; slot < ranking.size(); ++slot) {
        EXPECT_EQ(endGame.playerPosition[slot]->GetText(), ranking[slot].first);
        EXPECT_EQ(endGame.PlayerName[slot]->GetText(), ranking[slot].second);
    }
    endGame.continueBtn->Click();
    ended.host.RunFrames(2);
    EXPECT_EQ(ended.host.GetRuntime().GetActiveSceneName(), "MainMenu");
}

} // namespace
} // namespace scenes
