/*
 * Drives the real building dialog through its buttons against a fake match screen, and checks what
 * reaches the board, the cash and the dialog itself. Each test gets a fresh match in which player
 * 0 owns both streets of one group and has no free building to use. A test opens the dialog with
 * OpenOn, proposes buildings with PressAll and runs game time so that timed steps can play out.
 * Tests with a case table run their cases in one match, so whatever a case changes has to be
 * undone or set anew before the next.
 */
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/testing/MatchFixture.h"
#include "popups/AdminPopUpBuilder.h"
#include "popups/AdminTileDataPopUp.h"
#include "popups/testing/DialogTestScene.h"
#include "popups/testing/FakeMatchScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* kBuild = "Admin/Panel/BuildLayout/Build_M button";
constexpr const char* kCost = "BuildLayout/TotalCost value";

// Brings the player's cash to `cash` as a money change would.
void CashTo(Player& player, std::int32_t cash) { player.AddCash(cash - player.GetCash()); }

// A press of a street's plus (+1) or minus (-1) build button on the board.
struct Press {
    const char* street;
    // Only the sign counts: anything above 0 is one plus press and anything else is one minus
    // press, so two houses take two entries.
    int change;
};

class BuildingDialog : public testing::Test {
protected:
    // The free building is switched off so that the build button pays at once; with it on, the
    // dialog first asks whether to use it. The tests about that question switch it on again
    // themselves.
    BuildingDialog() {
        popUp = &popups::AdminPopUpBuilder::Build(*scene.canvas, dialogs.parts, screen);
        dialogs.manager().popUps = {popUp};
        for (const char* id : {"streetA1", "streetA2"}) match.Own(owner(), match.tile<BuildingTile>(id));
        owner().SetCanUseFreeBuilding(false);
    }

    Player& owner() { return match.player(0); }
    BuildingTile& street(const std::string& id) { return match.tile<BuildingTile>(id); }

    // Opens the dialog on the tile as the match screen does, with the rest of its group.
    void OpenOn(const std::string& id) {
        // A tile without a group, such as a corner, leaves the list empty. The list holds only the
        // other members, because SetPopUpData takes the opened tile separately.
        const Tile& tile = match.tile(id);
        std::vector<const Tile*> others;
        if (tile.GetNeighbor() != nullptr)
            for (const Tile* member : tile.GetNeighbor()->GetTiles())
                if (member != &tile) others.push_back(member);
        // The lambda has its own copy of the list but holds the tile by reference; the tile
        // belongs to the match, which outlives the dialog.
        popUp->Open([this, &tile, others] { popUp->SetPopUpData(tile, others); });
        scene.host.RunGameSeconds(0.4);
    }

    void PressAll(const std::vector<Press>& presses) {
        for (const Press& press : presses) {
            // Looked up anew for every press, so a street whose buttons have gone in the meantime
            // is noticed. The assertion ends only this helper: the calling test goes on to its own
            // checks after the failure is recorded.
            const auto found = screen.buildButtons.find(&street(press.street));
            ASSERT_NE(found, screen.buildButtons.end()) << press.street << " has no build buttons";
            press.change > 0 ? found->second.plus() : found->second.minus();
        }
        scene.host.RunGameSeconds(0.1);
    }

    // The count last drawn on the board for a street. A proposal is drawn as 0 or more, while -1
    // stands for the street's real buildings.
    std::int32_t Drawn(const std::string& id) { return screen.drawn[&street(id)]; }

    // The order of these members matters: the screen is made from the match's game, and the
    // references to the scene and the probe bind to members of dialogs, so each has to be declared
    // after what it uses.
    MatchFixture match;
    popups::testing::FakeMatchScreen screen{match.game()};
    // After the match and the screen, so the dialog goes first.
    popups::testing::DialogTestScene dialogs;
    app::ScreenshotScene& scene = dialogs.scene;
    engine::InterfaceProbe& probe = dialogs.probe;
    popups::AdminPopUp* popUp = nullptr;
};

// The counts within the group may differ by one at most, and a building costs 50. Two presses on
// streetA1 alone would give 2 and 0, so streetA2 is raised as well: three buildings, $150. From 2
// and 1 a minus on streetA2 would again give 2 and 0, so that press is taken back.
TEST_F(BuildingDialog, EveryPressIsEvenedOutByTheGroupAndPricedWithinTheCash) {
    struct Case {
        const char* name;
        std::int32_t cash;
        std::vector<Press> presses;
        std::int32_t a1, a2;
        const char* cost;
        bool buildable;
    };
    // A street ends at 5, the hotel: ten of the twelve presses fill both streets for 10 x 50 =
    // $500 and the last two change nothing. With 120 in cash the second press starts from a $50
    // proposal and is kept, although it reaches $150. With 40 it starts from $50, already beyond
    // the cash, and is undone. In both cases the build button stays off.
    const std::vector<Case> cases{
        {"one house", 1000, {{"streetA1", 1}}, 1, 0, "$ 50", true},
        {"two on one street raise the other", 1000, {{"streetA1", 1}, {"streetA1", 1}}, 2, 1, "$ 150", true},
        {"back at the built counts", 1000, {{"streetA1", 1}, {"streetA1", -1}}, 0, 0, "$ 0", false},
        {"a minus that unevens the group is undone",
         1000,
         {{"streetA1", 1}, {"streetA2", 1}, {"streetA1", 1}, {"streetA2", -1}},
         2,
         1,
         "$ 150",
         true},
        {"down again on the street raised last",
         1000,
         {{"streetA1", 1}, {"streetA2", 1}, {"streetA2", -1}},
         1,
         0,
         "$ 50",
         true},
        {"capped at the hotel",
         1000,
         {{"streetA1", 1},
          {"streetA2", 1},
          {"streetA1", 1},
          {"streetA2", 1},
          {"streetA1", 1},
          {"streetA2", 1},
          {"streetA1", 1},
          {"streetA2", 1},
          {"streetA1", 1},
          {"streetA2", 1},
          {"streetA1", 1},
          {"streetA2", 1}},
         5,
         5,
         "$ 500",
         true},
        {"raised beyond the cash", 120, {{"streetA1", 1}, {"streetA1", 1}}, 2, 1, "$ 150", false},
        {"too poor to raise: the press is undone", 40, {{"streetA1", 1}, {"streetA1", 1}}, 1, 0, "$ 50", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CashTo(owner(), c.cash);
        OpenOn("streetA1");
        PressAll(c.presses);
        EXPECT_EQ(popUp->GetProposal().at(&street("streetA1")), c.a1);
        EXPECT_EQ(popUp->GetProposal().at(&street("streetA2")), c.a2);
        EXPECT_EQ(Drawn("streetA1"), c.a1) << "the proposal is drawn on the board";
        EXPECT_EQ(Drawn("streetA2"), c.a2);
        EXPECT_EQ(probe.TextOf(kCost), c.cost);
        EXPECT_EQ(probe.IsInteractable(kBuild), c.buildable);
        // The button's animation has to follow the same condition as its interactable state.
        EXPECT_EQ(popUp->buildButtonAnim->GetCurrentStateInfo().name, c.buildable ? "ready" : "idle");
        // Closing drops the proposal and nothing was built, so the next case starts from 0 and 0
        // again.
        popUp->CloseWithoutSaving();
        scene.host.RunGameSeconds(0.1);
    }
}

TEST_F(BuildingDialog, ABuildChargesTheGroupsBuildingsOnceShowsThemForRealAndCloses) {
    OpenOn("streetA1");
    PressAll({{"streetA1", 1}, {"streetA1", 1}});
    scene.Shoot("AdminPopUp-Proposal");
    // No game time runs between the presses, so the second arrives before the closing has played
    // out. The proposal is 2 and 1, three buildings at 50, and those 150 may leave the cash only
    // once.
    popUp->buildButton->Click();
    popUp->buildButton->Click();
    scene.host.RunGameSeconds(0.5);
    EXPECT_EQ(street("streetA1").GetAmountBuilt(), 2);
    EXPECT_EQ(street("streetA2").GetAmountBuilt(), 1);
    EXPECT_EQ(owner().GetCash(), 1000 - 150) << "charged once for two presses";
    EXPECT_EQ(screen.animatedMoney, -150);
    EXPECT_EQ(screen.coinFlights, 1);
    EXPECT_GE(screen.panelRefreshes, 1);
    EXPECT_FALSE(probe.IsShown("AdminPopUp"));
    EXPECT_EQ(Drawn("streetA1"), -1) << "the real buildings after the close";
    EXPECT_EQ(Drawn("streetA2"), -1);
    EXPECT_TRUE(screen.buildButtons.empty());
    EXPECT_GE(screen.cameraResets, 1);
}

TEST_F(BuildingDialog, TheFreeBuildingPaysOneBuildingAndOnlyABiggerBuildShowsCoins) {
    struct Case {
        const char* name;
        std::vector<Press> presses;
        std::int32_t cashChange, animated;
        int flights;
    };
    // The cash change is what the owner really pays; the animated amount is what the screen is
    // told to show. Two buildings cost 100 and the free one covers 50, so the cash falls by 50
    // while -100 is animated. The last row ends with the same single building as the first but
    // expects -50 and a coin flight; the only difference is that its proposal had stood at two
    // buildings.
    const std::vector<Case> cases{
        {"one building", {{"streetA1", 1}}, 0, 0, 0},
        {"two buildings", {{"streetA1", 1}, {"streetA2", 1}}, -50, -100, 1},
        {"two proposed, one built", {{"streetA1", 1}, {"streetA2", 1}, {"streetA2", -1}}, 0, -50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case builds for real and uses up the free building, so the counts, the cash, the
        // free building and the fake screen's records are all set back before the dialog opens.
        for (const char* id : {"streetA1", "streetA2"}) street(id).SetAmountBuilt(0);
        CashTo(owner(), 1000);
        owner().SetCanUseFreeBuilding(true);
        screen.animatedMoney = 0;
        screen.coinFlights = 0;
        OpenOn("streetA1");
        PressAll(c.presses);
        // With a free building to use, this press only brings up the question; the build waits for
        // the answer.
        ASSERT_TRUE(probe.Click(kBuild));
        scene.host.RunGameSeconds(0.1);
        ASSERT_TRUE(probe.IsShown("AdminPopUp/FreeBuilding"));
        scene.Shoot("AdminPopUp-FreeBuilding");
        ASSERT_TRUE(probe.Click("FreeBuilding/Panel/Use_M button"));
        scene.host.RunGameSeconds(0.5);
        EXPECT_EQ(owner().GetCash(), 1000 + c.cashChange);
        EXPECT_FALSE(owner().CanUseFreeBuilding());
        EXPECT_EQ(screen.animatedMoney, c.animated);
        EXPECT_EQ(screen.coinFlights, c.flights);
        EXPECT_FALSE(probe.IsShown("AdminPopUp"));
    }
}

// Declining costs the usual 50 out of 1000, and the free building stays available for a later
// build.
TEST_F(BuildingDialog, DecliningTheFreeBuildingPaysInFullAndKeepsIt) {
    owner().SetCanUseFreeBuilding(true);
    OpenOn("streetA1");
    PressAll({{"streetA1", 1}});
    ASSERT_TRUE(probe.Click(kBuild));
    ASSERT_TRUE(probe.Click("FreeBuilding/Panel/No_M button"));
    scene.host.RunGameSeconds(0.5);
    EXPECT_EQ(owner().GetCash(), 950);
    EXPECT_TRUE(owner().CanUseFreeBuilding());
    EXPECT_EQ(street("streetA1").GetAmountBuilt(), 1);
}

TEST_F(BuildingDialog, TheBuildingPanelNeedsAWholeUnmortgagedGroupOfStreets) {
    struct Case {
        const char* name;
        const char* tile;
        const char* mortgaged;
        bool panel, details;
    };
    match.Own(owner(), match.tile<ObtainableTile>("companyCount"));
    match.Own(owner(), street("streetB1"));
    // The mortgaged street is not the one the dialog opens on, which shows that the condition
    // covers the whole group. The details button asks for less: a partly owned group, a mortgaged
    // one and a company all have it, and only the corner goes without.
    const std::vector<Case> cases{
        {"whole group", "streetA1", nullptr, true, true},
        {"a group only partly owned", "streetB1", nullptr, false, true},
        {"a mortgaged street in the group", "streetA1", "streetA2", false, true},
        {"a company", "companyCount", nullptr, false, true},
        {"a corner", "cornerStart", nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mortgage has to be in place before the dialog opens, as the panel is decided while
        // the dialog fills in. It is lifted after the close so that the group is whole again for
        // the following cases.
        if (c.mortgaged != nullptr) street(c.mortgaged).SetMortgaged();
        OpenOn(c.tile);
        EXPECT_EQ(probe.IsShown("Admin/Panel/BuildLayout"), c.panel);
        EXPECT_EQ(probe.IsShown("Admin/Panel/Details_M button"), c.details);
        EXPECT_EQ(!screen.buildButtons.empty(), c.panel) << "build buttons only with the panel";
        popUp->CloseWithoutSaving();
        if (c.mortgaged != nullptr) street(c.mortgaged).UnMortgage();
    }
}

TEST_F(BuildingDialog, ClosingWithoutBuildingPutsEverythingBackAndAReopeningStartsAfresh) {
    OpenOn("streetA1");
    PressAll({{"streetA1", 1}, {"streetA1", 1}});
    ASSERT_TRUE(probe.Click("Admin/Panel/Close_M button"));
    scene.host.RunGameSeconds(0.3);
    EXPECT_FALSE(probe.IsShown("AdminPopUp"));
    EXPECT_EQ(Drawn("streetA1"), -1);
    EXPECT_EQ(Drawn("streetA2"), -1);
    EXPECT_TRUE(screen.buildButtons.empty());
    EXPECT_EQ(owner().GetCash(), 1000);
    EXPECT_EQ(street("streetA1").GetAmountBuilt(), 0);
    EXPECT_GE(screen.cameraResets, 1);

    // Reopening on the group's other street would reveal a leftover proposal in the cost. The
    // board value also changes from -1 to 0: the dialog draws a proposal again, which for now
    // equals the built count.
    OpenOn("streetA2");
    EXPECT_EQ(probe.TextOf(kCost), "$ 0");
    EXPECT_FALSE(probe.IsInteractable(kBuild));
    EXPECT_EQ(Drawn("streetA1"), 0) << "the built counts as the proposal";
    EXPECT_EQ(probe.TextOf("Admin/Panel/Name"), "streetA2");
}

// The amounts follow from three buildings at 50 and a mortgage value of 50. Mortgaging brings 50 +
// 150 / 2 = 125 and lifts the cash from 1000 to 1125. Paying off costs the plain 50, which leaves
// 1075, and the sold buildings do not come back.
TEST_F(BuildingDialog, TheDetailsMortgageAStreetWithItsGroupsBuildingsAndPayItOff) {
    street("streetA1").SetAmountBuilt(2);
    street("streetA2").SetAmountBuilt(1);
    OpenOn("streetA1");
    ASSERT_TRUE(probe.Click("Admin/Panel/Details_M button"));
    ASSERT_TRUE(probe.IsShown("AdminTileData/Card/Mortgage_Action button"));
    EXPECT_FALSE(probe.IsShown("AdminTileData/Card/PayOffmortgage_Action button"));
    EXPECT_FALSE(probe.IsShown("AdminTileData/Card/Summary/Mortgaged"));
    scene.Shoot("AdminPopUp-TileCard");
    ASSERT_TRUE(probe.Click("AdminTileData/Card/Mortgage_Action button"));
    EXPECT_EQ(probe.TextOf("Mortgage/Panel/Amount"), "+$ 125") << "the mortgage and half the group's buildings";
    scene.host.RunGameSeconds(0.4);
    scene.Shoot("AdminPopUp-MortgageQuestion");
    // The first press removes the accept listener and disables the button, so the second finds
    // nothing to run.
    popUp->adminTileDataPopUp->acceptMortgageButton->Click();
    popUp->adminTileDataPopUp->acceptMortgageButton->Click();
    // Covers both timed steps of the closing: half a second until the question goes, then one
    // animation length until the card does.
    scene.host.RunGameSeconds(1.5);
    EXPECT_TRUE(street("streetA1").IsMortgaged());
    EXPECT_EQ(owner().GetCash(), 1125) << "paid once for two presses";
    EXPECT_EQ(street("streetA2").GetAmountBuilt(), 0);
    EXPECT_FALSE(probe.IsShown("AdminTileData"));
    EXPECT_TRUE(probe.IsShown("AdminPopUp")) << "the card closes, the dialog stays";
    EXPECT_FALSE(probe.IsShown("Admin/Panel/BuildLayout")) << "no building on a mortgaged group";
    EXPECT_TRUE(screen.buildButtons.empty());

    // The dialog has stayed open since the mortgage. The card reads the tile's state at each
    // opening, so the same button now leads to the pay-off.
    ASSERT_TRUE(probe.Click("Admin/Panel/Details_M button"));
    EXPECT_TRUE(probe.IsShown("AdminTileData/Card/Summary/Mortgaged"));
    ASSERT_TRUE(probe.Click("AdminTileData/Card/PayOffmortgage_Action button"));
    EXPECT_EQ(probe.TextOf("Mortgage/Panel/Amount"), "-$ 50");
    ASSERT_TRUE(probe.Click("Mortgage/Panel/Accept_M button"));
    scene.host.RunGameSeconds(1.5);
    EXPECT_FALSE(street("streetA1").IsMortgaged());
    EXPECT_EQ(owner().GetCash(), 1075);
    EXPECT_TRUE(probe.IsShown("Admin/Panel/BuildLayout"));
    EXPECT_EQ(popUp->GetProposal().at(&street("streetA1")), 0) << "the proposal starts from the counts now built";
}

TEST_F(BuildingDialog, APayOffBeyondTheCashAndSomeoneElsesTileOfferNothing) {
    street("streetA1").SetMortgaged();
    // One short of the pay-off of 50, so the button is shown but cannot be pressed.
    CashTo(owner(), 49);
    OpenOn("streetA1");
    ASSERT_TRUE(probe.Click("Admin/Panel/Details_M button"));
    EXPECT_TRUE(probe.IsShown("AdminTileData/Card/PayOffmortgage_Action button"));
    EXPECT_FALSE(probe.IsInteractable("AdminTileData/Card/PayOffmortgage_Action button"));
    // The card is still open over the dialog here, so the close is asked for twice before the
    // dialog opens on another tile.
    popUp->CloseWithoutSaving();
    popUp->CloseWithoutSaving();

    // The card acts for player 0, so a street of player 1 gets the card without either button.
    match.Own(match.player(1), street("streetB2"));
    OpenOn("streetB2");
    ASSERT_TRUE(probe.Click("Admin/Panel/Details_M button"));
    EXPECT_TRUE(probe.IsShown("AdminTileData/Card"));
    EXPECT_FALSE(probe.IsShown("AdminTileData/Card/Mortgage_Action button"));
    EXPECT_FALSE(probe.IsShown("AdminTileData/Card/PayOffmortgage_Action button"));
}

TEST_F(BuildingDialog, TheCardsDetailsShowAStreetsRentsOrACompanysFeesAndGoBackToTheSummary) {
    struct Row {
        const char* path;
        const char* text;
    };
    struct Case {
        const char* name;
        const char* tile;
        const char* face;
        std::vector<Row> rows;
        std::vector<const char*> hidden;
    };
    match.Own(owner(), match.tile<ObtainableTile>("companyCount"));
    // Rent 0 is the rent with one building, so Rent 3 belongs to four houses and Rent 4 to the
    // hotel; the rent without buildings has its own text. A company's fee is 10 times the number
    // owned, which gives 10 and 20. The row Fee 2 is hidden because the group has no third
    // company.
    const std::vector<Case> cases{
        {"a street",
         "streetA1",
         "AdminTileData/Card/Street details",
         {{"Street details/Rent value", "$ 10"},
          {"Street details/Rent 0", "$ 50"},
          {"Street details/Rent 3", "$ 625"},
          {"Street details/Rent 4", "$ 750"},
          {"Street details/HousePrice value", "$ 50"},
          {"Street details/HotelPrice value", "$ 50"}},
         {"AdminTileData/Card/Company details"}},
        {"a company",
         "companyCount",
         "AdminTileData/Card/Company details",
         {{"Company details/Fee 0/Fee 0 value", "$ 10"}, {"Company details/Fee 1/Fee 1 value", "$ 20"}},
         {"AdminTileData/Card/Street details", "Company details/Fee 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenOn(c.tile);
        ASSERT_TRUE(probe.Click("Admin/Panel/Details_M button"));
        EXPECT_TRUE(probe.IsShown("AdminTileData/Card/Summary"));
        EXPECT_FALSE(probe.IsShown(c.face));
        ASSERT_TRUE(probe.Click("AdminTileData/Card/Details_M button"));
        scene.host.RunGameSeconds(0.3);
        scene.Shoot(std::string("AdminPopUp-Details-") + c.tile);
        EXPECT_TRUE(probe.IsShown(c.face));
        EXPECT_FALSE(probe.IsShown("AdminTileData/Card/Summary"));
        EXPECT_FALSE(probe.IsShown("AdminTileData/Card/Details_M button"));
        for (const Row& row : c.rows) EXPECT_EQ(probe.TextOf(row.path), row.text) << row.path;
        for (const char* path : c.hidden) EXPECT_FALSE(probe.IsShown(path)) << path;
        ASSERT_TRUE(probe.Click("AdminTileData/Card/Back_M button"));
        EXPECT_TRUE(probe.IsShown("AdminTileData/Card/Summary"));
        EXPECT_FALSE(probe.IsShown(c.face));

        // Closes the card while its details are showing, so that the next opening has to bring
        // back the summary by itself.
        ASSERT_TRUE(probe.Click("AdminTileData/Card/Details_M button"));
        ASSERT_TRUE(probe.Click("AdminTileData/Card/Close_M button"));
        ASSERT_TRUE(probe.Click("Admin/Panel/Details_M button"));
        EXPECT_TRUE(probe.IsShown("AdminTileData/Card/Summary")) << "a card opens on its summary";
        EXPECT_FALSE(probe.IsShown(c.face));
        popUp->CloseWithoutSaving();
        popUp->CloseWithoutSaving();
        scene.host.RunGameSeconds(0.3);
    }
}

TEST_F(BuildingDialog, TheCameraButtonsStepOverTheBoardOrTurnToTheTokenAndEveryCloseFreesTheSeatButtons) {
    struct Case {
        const char* button;
        int steps, onToken;
        // How the dialog goes: a build, its close button or the screen.
        std::function<void()> close;
    };
    // An assertion inside a lambda ends only the lambda, so after a failed press the checks that
    // follow the close still run.
    const auto build = [this] {
        PressAll({{"streetA1", 1}});
        ASSERT_TRUE(probe.Click(kBuild));
    };
    const auto closeButton = [this] { ASSERT_TRUE(probe.Click("Admin/Panel/Close_M button")); };
    const auto screenCloses = [this] { popUp->CloseWithoutSaving(); };
    // Each camera button is paired with a different way of closing, so three cases cover both. The
    // first leaves a house on streetA1 and 50 less in cash, which the other two do not look at.
    const std::vector<Case> cases{
        {"Camera/Next_M button", 1, 0, build},
        {"Camera/Previous_M button", -1, 0, closeButton},
        {"Camera/MyToken_M button", 0, 1, screenCloses},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        screen.cameraSteps = screen.cameraOnToken = 0;
        OpenOn("streetA1");
        // Read after the opening, so that enabling done while the dialog opened cannot satisfy the
        // check after the close.
        const int abled = screen.playersDataAbled;
        ASSERT_TRUE(probe.Click(c.button));
        EXPECT_EQ(screen.cameraSteps, c.steps);
        EXPECT_EQ(screen.cameraOnToken, c.onToken);
        EXPECT_TRUE(probe.IsShown("AdminPopUp/Admin")) << "the dialog stays while the camera moves";
        c.close();
        scene.host.RunGameSeconds(0.5);
        EXPECT_FALSE(probe.IsShown("AdminPopUp"));
        EXPECT_GT(screen.playersDataAbled, abled) << "the seats' sheet buttons live again";
    }
}

} // namespace
