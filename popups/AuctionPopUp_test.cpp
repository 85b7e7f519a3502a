/*
 * Drives the real auction dialog through simulated taps and typing, and checks the outcome both in
 * the auction and on the screen. The fixture builds the dialog against a two-player match and a
 * fake match screen, and redraws it from the auction's turn event. Most steps run some game time
 * after a tap so that delayed changes can show before the next check. A separate table test covers
 * the parsing of typed amounts without any scene.
 */
#include "app/GamePictures.h"
#include "app/WidgetFactory.h"
#include "app/testing/ScreenshotScene.h"
#include "core/Auction.h"
#include "core/Tiles/BuildingTile.h"
#include "core/testing/MatchFixture.h"
#include "engine/testhost/InterfaceProbe.h"
#include "popups/AuctionPopUpBuilder.h"
#include "popups/PopUpManager.h"
#include "popups/TypedAmount.h"
#include "popups/testing/FakeMatchScreen.h"

#include <gtest/gtest.h>

namespace {

// The members build on one another in declaration order: pictures needs the assets and the scene's
// scale, widgets needs the runtime and the pictures, and parts needs both. Moving one above what
// it uses would read an object not yet constructed.
class AuctionBoard : public testing::Test {
protected:
    // The manager is created first, because its instance is then given the new dialog as its only
    // pop-up.
    AuctionBoard() {
        scene.host.GetRuntime().CreateObject("Managers").AddComponent<popups::PopUpManager>();
        popUp = &popups::AuctionPopUpBuilder::Build(*scene.canvas, parts, screen);
        popups::PopUpManager::instance()->popUps = {popUp};
    }

    // The auction of the street among both seats, opened once the board
    // has shown and redrawn on every turn, as the match screen does.
    void StartAuction() {
        auction = std::make_shared<Auction>(match.game(), std::vector<Player*>{&match.player(0), &match.player(1)},
                                            street, match.player(0));
        // Connected before the auction starts, so the very first turn already redraws the board.
        // Assigning turns also replaces the connection to the previous auction when a test starts
        // several.
        turns = auction->onAuctionPlayerTurnStarted.Connect([this](Player& bidder) { popUp->UpdateGUI(bidder); });
        popUp->SetPopUpData(auction, match.player(0));
        scene.host.RunGameSeconds(0.2);
        auction->StartAuction();
        scene.host.RunGameSeconds(0.3);
    }

    // Opens the bid panel and types into the amount field, which starts
    // with the suggestion.
    void TypeBid(const std::string& typed) {
        // A failed ASSERT here leaves only this helper, not the calling test, which then runs on
        // with its own checks.
        ASSERT_TRUE(probe.Click("Board/Bid_M button"));
        scene.host.RunGameSeconds(0.4);
        ASSERT_TRUE(probe.Click("BidPanel/Panel/Amount"));
        // Without clearing, the typed digits would join the suggested amount instead of replacing
        // it.
        popUp->newOfferAmount->SetText("");
        scene.host.Type(typed);
        scene.host.RunGameSeconds(0.1);
    }

    MatchFixture match;
    BuildingTile& street = match.tile<BuildingTile>("streetA1");
    popups::testing::FakeMatchScreen screen{match.game()};
    app::ScreenshotScene scene{1080, 1920};
    const engine::Resources assets{engine::Resources::DefaultAssetsFolder()};
    app::GamePictures pictures{assets, scene.fit.scale};
    app::WidgetFactory widgets{scene.host.GetRuntime(), pictures};
    popups::DialogParts parts{widgets, pictures};
    engine::InterfaceProbe probe{scene.host, scene.ui};
    popups::AuctionPopUp* popUp = nullptr;
    std::shared_ptr<Auction> auction;
    base::Event<Player&>::Connection turns;
};

TEST(TypedAmount, ReadsDigitsIgnoringSeparatorsAndRefusesEverythingElse) {
    struct Case {
        const char* typed;
        std::optional<std::int32_t> read;
    };
    // A dot counts as a thousands separator, so 1.100 reads as 1100 and not as a fraction.
    // 2147483647 is the largest 32-bit value and still accepted, one more is refused, and a lone
    // comma has no digits to read.
    for (const Case& c : {Case{"150", 150}, Case{"30,000", 30000}, Case{"1.100", 1100}, Case{" 2 500 ", 2500},
                          Case{"0", 0}, Case{"2147483647", 2147483647}, Case{"2147483648", std::nullopt},
                          Case{"99999999999", std::nullopt}, Case{"", std::nullopt}, Case{"abc", std::nullopt},
                          Case{"-5", std::nullopt}, Case{"12a", std::nullopt}, Case{",", std::nullopt}})
        EXPECT_EQ(popups::TypedAmount::Parse(c.typed), c.read) << c.typed;
}

// Follows one human bid from end to end: player 0 replaces the suggested 30000 with 150, the
// auction records it and moves on to player 1, and the notice names both until it is accepted.
TEST_F(AuctionBoard, ATypedBidIsPlacedForTheBidderOnTurnAndTheNoticeNamesTheNextBidder) {
    StartAuction();
    ASSERT_TRUE(probe.IsShown("AuctionPopUp/Board"));
    EXPECT_EQ(probe.TextOf("Board/Name"), "streetA1");
    EXPECT_TRUE(probe.IsShown("Bidder 1")) << "one chip per bidder";
    EXPECT_TRUE(probe.IsShown("Bidder 2"));
    EXPECT_FALSE(probe.IsShown("Bidder 3"));
    EXPECT_TRUE(probe.IsShown("Square " + std::to_string(street.GetBoardIndex()))) << "the auctioned tile on the map";

    ASSERT_TRUE(probe.Click("Board/Bid_M button"));
    scene.host.RunGameSeconds(0.4);
    EXPECT_EQ(popUp->newOfferAmount->GetText(), "30000") << "the first suggestion, separators dropped by the field";
    ASSERT_TRUE(probe.Click("BidPanel/Panel/Amount"));
    popUp->newOfferAmount->SetText("");
    scene.host.Type("150");
    scene.host.RunGameSeconds(0.1);
    scene.Shoot("AuctionPopUp-BidPanel");
    ASSERT_TRUE(probe.Click("BidPanel/Panel/Bid_M button"));
    scene.host.RunGameSeconds(0.5);

    EXPECT_EQ(auction->GetBid(match.player(0)), 150);
    EXPECT_EQ(&auction->GetActualPlayer(), &match.player(1));
    EXPECT_FALSE(probe.IsShown("BidPanel"));
    ASSERT_TRUE(probe.IsShown("BidNotice"));
    EXPECT_EQ(probe.TextOf("BidNotice/Panel/Who"), "p0");
    EXPECT_EQ(probe.TextOf("BidNotice/Panel/Amount"), "$ 150");
    EXPECT_EQ(probe.TextOf("BidNotice/Panel/Next"), "p1");
    EXPECT_EQ(probe.TextOf("Board/Best value"), "$ 150");
    scene.Shoot("AuctionPopUp-Notice");
    ASSERT_TRUE(probe.Click("BidNotice/Panel/Accept_M button"));
    scene.host.RunGameSeconds(0.5);
    EXPECT_FALSE(probe.IsShown("BidNotice"));
}

// Player 0's bid of 100 puts player 1 on turn, so each string is typed on his behalf. Some strings
// are no number, 9999999999 exceeds 32 bits, and 0 and 100 are readable but not above the best
// bid; 100 shows that matching it is not enough.
TEST_F(AuctionBoard, ABadTypedBidBidsNothingAndShowsTheHint) {
    for (const char* typed : {"", "abc", "0", "-5", "9999999999", "100"}) {
        StartAuction();
        auction->PlaceBid(match.player(0), 100);
        scene.host.RunGameSeconds(0.1);
        TypeBid(typed);
        ASSERT_TRUE(probe.Click("BidPanel/Panel/Bid_M button"));
        scene.host.RunGameSeconds(0.5);
        EXPECT_EQ(auction->GetMinBid(), 100) << typed;
        EXPECT_EQ(&auction->GetActualPlayer(), &match.player(1)) << typed;
        EXPECT_TRUE(probe.IsShown("BidPanel/Panel/MakeBetterOffer")) << typed;
        EXPECT_TRUE(probe.IsShown("BidPanel")) << "the panel stays open: " << typed;
        // The same dialog serves the next string, so it is closed and the old auction's events are
        // cleared before a new auction begins.
        popUp->Close();
        auction->ClearEvents();
    }
}

// Pins the upper limit as inclusive: cash + 1 leaves the bid at 0, while exactly the whole cash is
// taken. The bid is checked right after the tap, with no game time in between, so it must be
// placed within the press itself.
TEST_F(AuctionBoard, ABidAboveTheCashIsRefusedAndTheWholeCashIsPlaced) {
    StartAuction();
    const std::int32_t cash = match.player(0).GetCash();
    TypeBid(std::to_string(cash + 1));
    ASSERT_TRUE(probe.Click("BidPanel/Panel/Bid_M button"));
    EXPECT_EQ(auction->GetBid(match.player(0)), 0) << "more than his cash bids nothing";
    EXPECT_TRUE(probe.IsShown("BidPanel/Panel/MakeBetterOffer"));
    TypeBid(std::to_string(cash));
    ASSERT_TRUE(probe.Click("BidPanel/Panel/Bid_M button"));
    EXPECT_EQ(auction->GetBid(match.player(0)), cash);
}

// After player 0 bids 100, player 1 is on turn and withdraws, which leaves one bidder and gives
// him the street.
TEST_F(AuctionBoard, APassBeforeAnyBidIsRefusedAndAWithdrawalClosesUpTheChips) {
    StartAuction();
    ASSERT_TRUE(probe.Click("Board/Pass_M button"));
    EXPECT_EQ(&auction->GetActualPlayer(), &match.player(0)) << "no pass before the first bid";
    auction->PlaceBid(match.player(0), 100);
    ASSERT_TRUE(probe.Click("Board/Withdraw_M button"));
    EXPECT_TRUE(popUp->prevPlayerForfeit);
    EXPECT_EQ(street.GetOwner(), &match.player(0)) << "the last bidder left wins";
    EXPECT_EQ(auction->GetPlayers().size(), 1u);
    // Redrawn by hand with the one bidder left: chips follow the shortened list, so the second one
    // must disappear.
    popUp->UpdateGUI(match.player(0));
    EXPECT_FALSE(probe.IsShown("Bidder 2"));
}

// The best bid is set to exactly player 1's cash. He could only match it, and a bid must be
// higher, so his button has to be disabled.
TEST_F(AuctionBoard, TheBidButtonNeedsMoreCashThanTheBestBid) {
    StartAuction();
    auction->PlaceBid(match.player(0), match.player(1).GetCash());
    scene.host.RunGameSeconds(0.1);
    EXPECT_FALSE(probe.IsInteractable("Board/Bid_M button"));
}

} // namespace
