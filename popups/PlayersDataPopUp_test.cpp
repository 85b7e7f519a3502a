/*
 * Drives the real sheet and property card through clicks and reads back what they show. The
 * fixture builds both dialogs on one canvas, registers them with the pop-up manager and links the
 * card to the sheet, so the hand-over between them runs through the real queue. A test first
 * arranges the match, then opens the sheet with OpenOn and checks texts, visibility and button
 * states through the probe. Changes made to the match after opening are not expected in the chips
 * or the cash until the sheet is filled again.
 */
#include "app/LocalizationManager.h"
#include "app/ShippedDocuments.h"
#include "core/Tiles/BuildingTile.h"
#include "core/PersistenceHelper.h"
#include "core/Tiles/CompanyTile.h"
#include "core/testing/MatchFixture.h"
#include "popups/PlayersDataPopUpBuilder.h"
#include "popups/TileDataPopUpBuilder.h"
#include "popups/testing/DialogTestScene.h"
#include "popups/testing/FakeMatchScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pins a lookup to the sheet's card, since the property card stands under the same canvas.
const std::string kCard = "PlayersDataPopUp card/";

// The sheet and the property card over a three-seat match on the shipped
// board; a chip's code is its tile's board position.
class PlayersSheet : public testing::Test, protected popups::testing::DialogTestScene {
protected:
    PlayersSheet() {
        card = &popups::TileDataPopUpBuilder::Build(*scene.canvas, parts, screen).tileData;
        sheet = &popups::PlayersDataPopUpBuilder::Build(*scene.canvas, parts, screen);
        sheet->shortCodeOf = [](const Tile& tile) { return std::to_string(tile.GetBoardIndex()); };
        sheet->tileDataPopUp = card;
        manager().popUps = {card, sheet};
    }

    void OpenOn(int seat) {
        // The match keeps ownership of the players; the sheet gets plain pointers. The token
        // pictures are left empty, as no test here looks at them.
        std::vector<const Player*> players;
        for (const auto& player : match.game().GetPlayers()) players.push_back(player.get());
        sheet->Init(players, {}, seat);
        scene.host.RunGameSeconds(0.5);
    }
    // The codes of the chips shown, in their order on screen (row by row).
    std::vector<std::string> Chips() {
        std::vector<std::string> codes;
        // A chip being removed can still be among the children, so those marked for destruction
        // are skipped; otherwise the previous player's chips would be counted right after a seat
        // change.
        for (engine::SceneObject* chip : probe.Find("Properties")->GetChildren())
            if (!chip->IsDestroyRequested() && chip->IsActiveSelf()) codes.push_back(probe.TextOf(chip->GetName()));
        return codes;
    }
    // A failed ASSERT leaves only this helper, so the calling test goes on; the path in the
    // message tells which click failed.
    void Press(const std::string& path) { ASSERT_TRUE(probe.Click(path)) << path; }
    static std::string Text(const char* key) { return app::LocalizationManager::Instance()->GetLocalizedValue(key); }
    // The position must be that of a street, because the AsBuilding result is dereferenced.
    BuildingTile& Street(int position) { return *match.game().GetBoard().at(position)->AsBuilding(); }

    MatchFixture match{MatchOptions{.seats = {{"Ana"}, {"Bea"}, {"Caro"}},
                                    .board = app::ShippedDocuments::Default().Load(app::ShippedDocuments::kBoard)}};
    // Declared after `match`, whose game it takes on construction.
    popups::testing::FakeMatchScreen screen{match.game()};
    popups::TileDataPopUp* card = nullptr;
    popups::PlayersDataPopUp* sheet = nullptr;
};

TEST_F(PlayersSheet, ShowsTheStreetsByBoardPositionThenTheCompaniesAsAcquired) {
    Player& ana = match.player(0);
    // Acquired as 39, 18, 1, 6, 5. The streets come out as 1, 5, 39, by number and not as text,
    // which would put 39 before 5. The companies keep 18 before 6, so they are not sorted.
    match.Own(ana, Street(39));
    match.Own(ana, match.tile<CompanyTile>("companiaPetroleo"));
    match.Own(ana, Street(1));
    match.Own(ana, match.tile<CompanyTile>("companiaLuz"));
    match.Own(ana, Street(5));
    OpenOn(0);
    EXPECT_EQ(Chips(), (std::vector<std::string>{"1", "5", "39", "18", "6"}));
    EXPECT_EQ(probe.TextOf(kCard + "Name"), "Ana");
    EXPECT_EQ(probe.TextOf(kCard + "Cash"), PersistenceHelper::ToMoneyFormat(ana.GetCash()));
    EXPECT_FALSE(probe.IsShown("Seat 4")) << "one button per player";
    EXPECT_FALSE(probe.IsShown(kCard + "Selected")) << "no chip is selected yet";
    Press("Chip 5/Holder");
    Press(kCard + "Magic dice");
    scene.Shoot("PlayersSheet-Holdings");
}

TEST_F(PlayersSheet, ASeatButtonShowsThatPlayerAndALostOneIsOutOfBusiness) {
    match.Own(match.player(0), Street(1));
    match.player(2).SetLost(true);
    OpenOn(0);
    // Seat names count from one, players from zero: "Seat 2" is player(1).
    Press("Seat 2");
    EXPECT_EQ(probe.TextOf(kCard + "Name"), "Bea");
    EXPECT_TRUE(Chips().empty()) << "the first player's chips are gone";
    Press("Seat 3");
    EXPECT_EQ(probe.TextOf(kCard + "Cash"), Text("OutOfBussiness"));
}

TEST_F(PlayersSheet, ASelectedChipShowsItsBuildingsAndPressedAgainHidesTheBanner) {
    Player& ana = match.player(0);
    const std::int32_t perHotel = match.rules().GetAmountHousesPerHotel();
    struct Case {
        int built;
        const char* count;
        bool hotel;
    };
    // Covers no buildings, the last count still shown as houses, and the hotel, which counts as
    // one. Were a hotel worth 5 houses, building 0, 4 and 5 would give "x0", "x4" and "x1". A null
    // count stands for "x" plus the number built.
    for (const Case& c : {Case{0, "x0", false}, Case{perHotel - 1, nullptr, false}, Case{perHotel, "x1", true}}) {
        SCOPED_TRACE(c.built);
        BuildingTile& street = match.Own(ana, Street(3));
        street.SetAmountBuilt(c.built);
        OpenOn(0);
        Press("Chip 3/Holder");
        ASSERT_TRUE(probe.IsShown(kCard + "Selected"));
        EXPECT_EQ(probe.TextOf("Banner/Tile name"), "Avenida Niemeyer");
        EXPECT_EQ(probe.TextOf("Buildings/Count"), c.count ? std::string(c.count) : "x" + std::to_string(c.built));
        EXPECT_EQ(sheet->buildingImage->sprite, c.hotel ? sheet->hotelImage : sheet->houseImage);
        EXPECT_TRUE(probe.IsShown("Chip 3/Highlight"));
        Press("Chip 3/Holder");
        EXPECT_FALSE(probe.IsShown(kCard + "Selected"));
        EXPECT_FALSE(probe.IsShown("Chip 3/Highlight"));
        sheet->Close();
        scene.host.RunGameSeconds(0.5);
    }
}

TEST_F(PlayersSheet, ACompanyChipShowsNoBuildings) {
    match.Own(match.player(0), match.tile<CompanyTile>("companiaLuz"));
    OpenOn(0);
    Press("Chip 6/Holder");
    // Checked first because a hidden banner would hide the buildings too, and the next check would
    // then prove nothing.
    EXPECT_TRUE(probe.IsShown(kCard + "Selected"));
    EXPECT_FALSE(probe.IsShown("Banner/Buildings"));
}

TEST_F(PlayersSheet, TheBonusesFollowThePlayerAndTheMagicDiceCanBeUsedOnlyOnTurnBeforeTheThrow) {
    // Bea loses two of her three bonuses, so her row shows that each button follows its own flag
    // and that the count follows the half payment.
    match.player(1).SetCanUseOneTimeHalfPay(false);
    match.player(1).SetCanUseTrickDices(false);
    struct Case {
        int seat;
        bool dice, building, half;
        const char* count;
    };
    for (const Case& c : {Case{0, true, true, true, "1"}, Case{1, false, true, false, "0"}}) {
        SCOPED_TRACE(c.seat);
        OpenOn(c.seat);
        EXPECT_EQ(probe.IsInteractable(kCard + "Magic dice"), c.dice);
        EXPECT_EQ(probe.IsInteractable(kCard + "Free building"), c.building);
        EXPECT_EQ(probe.IsInteractable(kCard + "Half payment"), c.half);
        EXPECT_EQ(probe.TextOf("Half payment/Count"), c.count);
        sheet->Close();
    }

    OpenOn(0);
    Press(kCard + "Magic dice");
    EXPECT_EQ(probe.TextOf("Tip panel/Text"), Text("MagicDicesDesc"));
    EXPECT_TRUE(probe.IsShown("Tip panel/Use_M button")) << "Ana is on turn and has not thrown";
    EXPECT_TRUE(probe.IsShown("Tip panel/Arrow 1"));
    EXPECT_FALSE(probe.IsShown("Tip panel/Arrow 2"));
    // Pressing another bonus while a tip is up replaces the tip at once; only a second press on
    // the same bonus hides it.
    Press(kCard + "Free building");
    EXPECT_EQ(probe.TextOf("Tip panel/Text"), Text("FreeBuildDesc"));
    EXPECT_FALSE(probe.IsShown("Tip panel/Use_M button"));
    EXPECT_TRUE(probe.IsShown("Tip panel/Arrow 2"));
    Press(kCard + "Free building");
    EXPECT_FALSE(probe.IsShown(kCard + "Tip")) << "the same bonus again hides the tip";

    // The sheet stays open while the turn moves on, so the use button has to be decided when the
    // tip is shown, not when the sheet is filled.
    match.game().SetActualPlayerMoved(true);
    match.game().EndBeforeMove();
    Press(kCard + "Magic dice");
    EXPECT_FALSE(probe.IsShown("Tip panel/Use_M button")) << "after the throw";
}

TEST_F(PlayersSheet, DetailsOpenTheOwnersCardAndTheSheetComesBackOnTheSamePlayer) {
    match.Own(match.player(0), Street(1));
    OpenOn(1);
    // Opens on Bea and then moves to Ana, so the return at the end proves that the sheet remembers
    // the player last shown rather than the one it was opened on.
    Press("Seat 1");
    Press("Chip 1/Holder");
    Press("Banner/Details_M button");
    scene.host.RunGameSeconds(0.5);
    EXPECT_FALSE(probe.IsShown("PlayersDataPopUp"));
    ASSERT_TRUE(probe.IsShown("TileDataPopUp"));
    EXPECT_TRUE(probe.IsShown("Mortgage_Action button")) << "the owner on turn may mortgage";
    EXPECT_FALSE(probe.IsShown("Offer")) << "read-only";

    card->CloseCard();
    scene.host.RunGameSeconds(0.5);
    ASSERT_TRUE(probe.IsShown("PlayersDataPopUp"));
    EXPECT_EQ(probe.TextOf(kCard + "Name"), "Ana");
}

TEST_F(PlayersSheet, OpeningAgainOnTheSamePlayerShowsHisPresentState) {
    OpenOn(0);
    sheet->Close();
    // Cash and property change while the sheet is closed. Reopening must fill it although the
    // player is the same, unlike a press on the shown player's seat button, which does nothing.
    match.player(0).AddCash(-300);
    match.Own(match.player(0), Street(1));
    OpenOn(0);
    EXPECT_EQ(probe.TextOf(kCard + "Cash"), PersistenceHelper::ToMoneyFormat(match.player(0).GetCash()));
    EXPECT_EQ(Chips(), std::vector<std::string>{"1"});
}

} // namespace
