/*
 * Shows the rent card over a real match with a fake screen and checks it through its buttons and
 * visible parts. ShowFor moves the rent between the players before opening the card, because the
 * card only reports a charge already made, and it counts the continuations so that a test can tell
 * a showing was answered once. The other tests vary the payer, the tile and the number of
 * buildings.
 */
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/CompanyTile.h"
#include "core/testing/MatchFixture.h"
#include "popups/PayPopUpBuilder.h"
#include "popups/testing/DialogTestScene.h"
#include "popups/testing/CardScreenFake.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using FakeScreen = popups::testing::CardScreenFake;

class RentCard : public testing::Test, protected popups::testing::DialogTestScene {
protected:
    RentCard() {
        card = &popups::PayPopUpBuilder::Build(*scene.canvas, parts, screen);
        manager().popUps = {card};
        // Both tiles belong to the second player, so a showing for the first or the computer
        // player is always rent owed to someone else.
        match.Own(owner, street);
        match.Own(owner, company);
    }

    // The rent already charged, as the rules engine did before the card opens.
    void ShowFor(ObtainableTile& tile, std::int32_t amount) { ShowFor(payer, tile, amount); }
    void ShowFor(Player& by, ObtainableTile& tile, std::int32_t amount) {
        by.AddCash(-amount);
        owner.AddCash(amount);
        card->ShowPayData(by, owner, amount, tile, [this] { ++continued; });
        // Time for the opening to play before a test presses or looks at anything.
        scene.host.RunGameSeconds(0.5);
    }

    bool SlotShown(int slot) { return probe.IsShown("PayPopUp card/Building " + std::to_string(slot)); }

    // Must stay first: members are initialised in the order declared, and the players, the tiles
    // and the screen below are all taken from the match.
    MatchFixture match{MatchOptions{.seats = {{"p0"}, {"p1"}, {"computer", true}}, .cash = 5000}};
    Player& payer = match.player(0);
    Player& owner = match.player(1);
    Player& computer = match.player(2);
    BuildingTile& street = match.tile<BuildingTile>("streetA1");
    CompanyTile& company = match.tile<CompanyTile>("companyCount");
    FakeScreen screen{match.game()};
    popups::PayPopUp* card = nullptr;
    int continued = 0;
};

TEST_F(RentCard, AcceptContinuesOnceAndCloses) {
    ShowFor(street, 1200);
    EXPECT_EQ(probe.TextOf("PayPopUp card/Amount"), "1,200");
    EXPECT_EQ(probe.TextOf("PayPopUp card/Owner"), owner.GetName());
    ASSERT_TRUE(probe.Click("PayPopUp card/Accept_M button"));
    EXPECT_FALSE(probe.Click("PayPopUp card/Accept_M button")) << "a second tap while closing does nothing";
    scene.host.RunGameSeconds(1);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(probe.IsShown("PayPopUp"));
}

TEST_F(RentCard, TheHalfPaymentHandsBackItsShareBeforeTheTurnGoesOn) {
    payer.SetCanUseOneTimeHalfPay(true);
    ShowFor(street, 1000);
    // Read after the rent was charged, so the only difference expected later is the returned
    // share; at 50 percent that would be 500 of the 1000.
    const std::int32_t paid = payer.GetCash();
    const std::int32_t share = 1000 * match.rules().GetOneTimeHalfPayPercentage() / 100;
    scene.Shoot("RentCard-HalfPayment");
    ASSERT_TRUE(probe.Click("PayPopUp card/Rule_oneTimeHalfPay button"));
    EXPECT_EQ(payer.GetCash(), paid + share);
    EXPECT_FALSE(payer.CanUseOneTimeHalfPay());
    // The turn has already gone on without a press on accept, and the check after the closing
    // makes sure it does not go on again.
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(probe.Click("PayPopUp card/Accept_M button")) << "the showing is answered";
    scene.host.RunGameSeconds(1);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(probe.IsShown("PayPopUp"));
}

TEST_F(RentCard, TheHalfPaymentButtonIsOfferedOnlyWhenItCanBeUsed) {
    struct Case {
        const char* what;
        bool canUse, computer, mortgaged, offered;
    };
    // Each row after the first changes one condition of the row that offers the button, so every
    // reason for hiding it is tested alone.
    for (const Case& c :
         {Case{"held", true, false, false, true}, Case{"already used", false, false, false, false},
          Case{"a computer payer", true, true, false, false}, Case{"a mortgaged tile", true, false, true, false}}) {
        Player& by = c.computer ? computer : payer;
        by.SetCanUseOneTimeHalfPay(c.canUse);
        if (c.mortgaged) street.SetMortgaged();
        ShowFor(by, street, 500);
        EXPECT_EQ(probe.IsShown("PayPopUp card/Rule_oneTimeHalfPay button"), c.offered) << c.what;
        EXPECT_EQ(probe.IsShown("PayPopUp card/Mortgaged"), c.mortgaged) << c.what;
        EXPECT_EQ(probe.IsShown("PayPopUp card/Amount"), !c.mortgaged) << c.what;
        EXPECT_EQ(probe.IsShown("PayPopUp card/Blocker"), c.computer) << c.what;
        // Closed here so that the next row opens the card afresh.
        card->Close();
        if (c.mortgaged) street.UnMortgage();
    }
}

TEST_F(RentCard, AFreeLandingShowsZero) {
    ShowFor(street, 0);
    EXPECT_EQ(probe.TextOf("PayPopUp card/Amount"), "0");
}

TEST_F(RentCard, TheBuildingRowShowsHousesOrTheHotelAndNothingForACompany) {
    const int perHotel = match.rules().GetAmountHousesPerHotel();
    // Two is meant to stay below the hotel count, so that the row shows houses.
    street.SetAmountBuilt(2);
    ShowFor(street, 300);
    EXPECT_TRUE(SlotShown(0) && SlotShown(1));
    EXPECT_FALSE(SlotShown(2));
    card->Close();

    street.SetAmountBuilt(perHotel);
    ShowFor(street, 300);
    // At the hotel count only the last slot may show, so the houses from the showing before must
    // have been hidden again.
    for (int slot = 0; slot < perHotel; ++slot) EXPECT_EQ(SlotShown(slot), slot == perHotel - 1) << slot;
    card->Close();

    // Shown right after a street with a hotel, so a slot left on from that street would be
    // noticed.
    ShowFor(company, 300);
    for (int slot = 0; slot < perHotel; ++slot) EXPECT_FALSE(SlotShown(slot)) << "no street's houses on a company";
}

} // namespace
