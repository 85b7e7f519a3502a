/*
 * Drives the built property card through a real match and clicks its widgets by path, checking
 * both the game state and what is on screen. The fixture builds the cards, registers them with the
 * pop-up manager and forwards purchases to the card. Each test first calls Land, then clicks and
 * advances game time for the animations. Effects on cash, owner and auction are checked right
 * after the click, while closing and opening are checked after time has run. A counter of turn
 * hand-backs must stay at zero wherever it is checked.
 */
#include "core/Tiles/BuildingTile.h"
#include "core/testing/MatchFixture.h"
#include "popups/testing/DialogTestScene.h"
#include "popups/testing/CardScreenFake.h"
#include "popups/TileDataPopUpBuilder.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;

using FakeScreen = popups::testing::CardScreenFake;

// The member order matters: street and screen are initialised from match, so match has to be
// declared before them.
class PropertyCard : public testing::Test, protected popups::testing::DialogTestScene {
protected:
    // The purchase listener captures the fixture, so its connection is kept in a member declared
    // after match and the card pointers. It is therefore destroyed before they are.
    PropertyCard() {
        popups::PropertyCards cards = popups::TileDataPopUpBuilder::Build(*scene.canvas, parts, screen);
        tileData = &cards.tileData;
        bought = &cards.bought;
        manager().popUps = {tileData, bought};
        bought_ = Game::onTileBought.Connect(
            [this](Game&, Player&, ObtainableTile& tile, std::int32_t) { tileData->OnTileBought(tile); });
    }

    // The player on turn lands on the street, as the match screen hands it
    // to the card.
    void Land() {
        // Connected before the landing because the landing raises this event. The offer's choices
        // are set before the tile, the order the card requires.
        auto offered =
            Game::onEmptyObtainable.Connect([this](Game&, const PlayerActions& actions, ObtainableTile& tile) {
                tileData->SetButtonsActions(actions);
                tileData->SetTileData(tile);
            });
        match.Land(match.game().GetActualPlayer(), street);
        match.game().SetActualPlayerMoved(true);
        // Gives the opening animation time to finish before a test clicks.
        scene.host.RunGameSeconds(0.5);
    }

    MatchFixture match;
    BuildingTile& street = match.tile<BuildingTile>("streetA1");
    FakeScreen screen{match.game()};
    popups::TileDataPopUp* tileData = nullptr;
    popups::BuyTilePopUp* bought = nullptr;
    decltype(Game::onTileBought)::Connection bought_;
    // Counts how often the turn is handed back after a move.
    int handBacks = 0;
    decltype(Game::onStartTurnAfterMove)::Connection handedBack_ =
        Game::onStartTurnAfterMove.Connect([this](Game&) { ++handBacks; });
};

TEST_F(PropertyCard, BuyingHandsOverToTheBoughtCardOnceAndContinueOnlyClosesIt) {
    Land();
    ASSERT_TRUE(probe.IsShown("TileDataPopUp/Card body"));
    EXPECT_EQ(probe.TextOf("Card body/Card/Name"), "streetA1");
    scene.Shoot("PropertyCard-Offer");
    // Read before the click because the purchase is charged within the click itself.
    const std::int32_t cash = match.player(0).GetCash();

    ASSERT_TRUE(probe.Click("Offer/Buy_M button"));
    EXPECT_FALSE(probe.IsInteractable("Offer/Buy_M button")) << "the offer acts once";
    EXPECT_EQ(street.GetOwner(), &match.player(0));
    EXPECT_EQ(match.player(0).GetCash(), cash - street.GetPrice());
    // Long enough for both steps: the property card closes first and the bought-tile card opens
    // after it.
    scene.host.RunGameSeconds(1);
    EXPECT_FALSE(probe.IsShown("TileDataPopUp/Card body"));
    ASSERT_TRUE(probe.IsShown("BuyTilePopUp"));
    scene.Shoot("PropertyCard-Bought");

    ASSERT_TRUE(probe.Click("BuyTilePopUp card/Continue_M button"));
    scene.host.RunGameSeconds(1);
    EXPECT_FALSE(probe.IsShown("BuyTilePopUp")) << "shown once";
    EXPECT_EQ(handBacks, 0) << "the match screen hands back, not the card";
}

// Goes through the question twice. The first round shows that No leaves cash and offer as they
// were, the second that Yes charges the investment price once.
TEST_F(PropertyCard, InvestingChargesOnlyOnConfirmAndThenClosesTheCard) {
    Land();
    const std::int32_t cash = match.player(0).GetCash();
    ASSERT_TRUE(probe.Click("Offer/Invest_M button"));
    scene.host.RunGameSeconds(0.5);
    EXPECT_EQ(match.player(0).GetCash(), cash) << "nothing is charged before the question";
    ASSERT_TRUE(probe.Click("Invest/No_M button"));
    EXPECT_TRUE(probe.IsInteractable("Offer/Buy_M button")) << "cancel returns to the unchanged offer";

    // Works a second time because opening the question does not use up the offer. Only a confirmed
    // choice does.
    ASSERT_TRUE(probe.Click("Offer/Invest_M button"));
    scene.host.RunGameSeconds(0.5);
    ASSERT_TRUE(probe.Click("Invest/Yes_M button"));
    EXPECT_EQ(match.player(0).GetCash(), cash - street.GetInvestmentPrice());
    EXPECT_FALSE(street.CanInvest());
    EXPECT_EQ(handBacks, 0) << "the match screen hands back, not the card";
    scene.host.RunGameSeconds(0.5);
    EXPECT_FALSE(probe.IsShown("TileDataPopUp"));
}

// Checks both sides of the start: the screen was told that it is the player's auction, and the
// game holds a running one.
TEST_F(PropertyCard, AuctionStartsThePlayersAuctionAndClosesTheCard) {
    Land();
    ASSERT_TRUE(probe.Click("Offer/Auction_M button"));
    EXPECT_TRUE(screen.playersAuction);
    EXPECT_NE(match.game().GetActualAuction(), nullptr);
    EXPECT_FALSE(probe.IsInteractable("Offer/Auction_M button")) << "a second tap starts no second auction";
    scene.host.RunGameSeconds(0.5);
    EXPECT_FALSE(probe.IsShown("TileDataPopUp"));
}

// Buys first, since the Administer button is on the card that appears after a purchase.
TEST_F(PropertyCard, AdministerHandsTheCardToTheMatchScreensAdministration) {
    Land();
    ASSERT_TRUE(probe.Click("Offer/Buy_M button"));
    scene.host.RunGameSeconds(1);
    ASSERT_TRUE(probe.Click("BuyTilePopUp card/Administer_M button"));
    EXPECT_EQ(handBacks, 0) << "the match screen hands back, not the card";
    EXPECT_EQ(screen.purchasesAdministered, 1);
    EXPECT_FALSE(probe.IsInteractable("BuyTilePopUp card/Continue_M button")) << "both buttons disarmed";
}

} // namespace
