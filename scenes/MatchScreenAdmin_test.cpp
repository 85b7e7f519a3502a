// The building dialog on the match screen, through its real buttons: opened
// from the panel's button, from a tap on a tile view and from the debt
// dialog, building with the tile views' own plus buttons, and the debt
// dialog coming back (or not) when it closes, the camera buttons, the end of
// the match closing it; with pictures in a tall and a small landscape window.
#include "app/Palette.h"
#include "core/Game.h"
#include "core/Neighbor.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/testing/MatchFixture.h"
#include "engine/render/Screenshot.h"
#include "match/CameraController.h"
#include "match/GUIBoard.h"
#include "match/GUITile.h"
#include "match/GUITileBuildLayout.h"
#include "match/InGamePlayerGUI.h"
#include "popups/AdminPopUp.h"
#include "popups/AdminTileDataPopUp.h"
#include "popups/BankruptcyPopUp.h"
#include "popups/DebtPopUp.h"
#include "popups/NoticePanel.h"
#include "popups/NotificationsPopUp.h"
#include "popups/PopUpManager.h"
#include "popups/SubPopUp.h"
#include "scenes/testing/MatchScreenHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace scenes {
namespace {

constexpr const char* kShown = "AdminPopUp/Admin";

// Brings the player's cash to `cash` as a money change would.
void CashTo(Player& player, std::int32_t cash) { player.AddCash(cash - player.GetCash()); }

// A person on turn against a computer player, the turn banner gone.
class MatchAdmin : public testing::Test {
protected:
    // Opens the match and clears the turn banner, so that a test's first press meets the board.
    // The checks here are non-fatal ones because googletest's fatal assertions return from the
    // function and cannot be used in a constructor.
    explicit MatchAdmin(int width = 1080, int height = 1920)
        : screen({.seats = {Seat::Human, Seat::Computer}, .seed = 2, .width = width, .height = height}) {
        screen.Open();
        popups::SubPopUp& banner = screen.Screen().notificationsPopUp->Panel(popups::NoticePanel::TurnBanner);
        EXPECT_TRUE(screen.RunUntil([&] { return banner.IsOpen(); }, 2));
        screen.Screen().notificationsPopUp->CloseNewPlayerBanner();
        EXPECT_TRUE(screen.RunUntil([&] { return !banner.IsOpen(); }, 2));
        // Free building is switched off so that the building test can expect every added building
        // to be charged at its price.
        person().SetCanUseFreeBuilding(false);
    }

    // The seats are listed with the human first, so the front player is the person.
    Player& person() { return *screen.GetGame().GetPlayers().front(); }
    popups::AdminPopUp& Admin() { return *screen.Screen().adminPopUp; }
    match::GUITile& ViewOf(const Tile& tile) { return screen.Screen().guiBoard->GetGuiTile(tile); }

    // The first colour group of streets, given wholly to the person.
    const Neighbor& OwnAStreetGroup() {
        for (const auto& group : screen.GetGame().GetNeighbors()) {
            const std::vector<Tile*>& tiles = group->GetTiles();
            // A group of one tile could not show how the streets of a group follow each other, and
            // a group whose first tile is no building tile has nothing to build on.
            if (tiles.size() < 2 || tiles.front()->AsBuilding() == nullptr) continue;
            // Ownership of the entire group is handed over directly, without purchases, so the
            // person's cash plays no part in getting it.
            for (Tile* tile : tiles) GiveProperty(screen.GetGame(), person(), *tile->AsObtainable());
            return *group;
        }
        // The function returns a reference and has nothing to return without a group. The
        // exception makes the test fail here with its reason.
        throw std::logic_error("the board has no street group");
    }

    // Presses the control and then lets 0.8 seconds of game time pass, so that the dialog and the
    // camera can finish moving. The time passes after a refused press too, and the result of the
    // press is what the caller gets.
    testing::AssertionResult Tap(engine::Selectable& control) {
        testing::AssertionResult tapped = screen.probe.Click(control);
        screen.host.RunGameSeconds(0.8);
        return tapped;
    }

    engine::Vector3 CameraAt() { return screen.Screen().cameraController->GetObject().GetTransform().GetPosition(); }

    MatchScreenHost screen;
};

TEST_F(MatchAdmin, ThePanelsButtonOpensOnTheTokensTileAndClosingSendsTheCameraBack) {
    // Taken before the dialog opens; the camera has to return to this point on closing.
    const engine::Vector3 start = CameraAt();
    ASSERT_TRUE(Tap(*screen.Screen().playerGUI->centerButton));
    ASSERT_TRUE(screen.probe.IsShown(kShown));
    std::string title = person().GetPosition()->GetTitleId();
    // The title id can carry quotation marks that the panel does not show, so they are removed
    // from the expected text.
    std::erase(title, '"');
    EXPECT_EQ(screen.probe.TextOf("Admin/Panel/Name"), title);
    EXPECT_FALSE(screen.probe.IsShown("Admin/Panel/BuildLayout")) << "the start corner has nothing to build";
    EXPECT_NE(CameraAt().z, start.z) << "the camera went to the token";

    ASSERT_TRUE(screen.probe.Click("Admin/Panel/Close_M button"));
    screen.host.RunGameSeconds(0.8);
    EXPECT_FALSE(screen.probe.IsShown(kShown));
    // Compared with a small tolerance, because the camera travels back in floating-point steps and
    // need not land on the exact value.
    EXPECT_NEAR(CameraAt().z, start.z, 0.01);
    EXPECT_NEAR(CameraAt().x, start.x, 0.01);
}

TEST_F(MatchAdmin, ATapOnATileBuildsOnItsGroupWithTheTilesOwnButtons) {
    const Neighbor& group = OwnAStreetGroup();
    const std::vector<Tile*>& streets = group.GetTiles();
    const BuildingTile& first = *streets.front()->AsBuilding();
    ASSERT_TRUE(Tap(*ViewOf(first).tileButton));
    ASSERT_TRUE(screen.probe.IsShown("Admin/Panel/BuildLayout"));
    // A tap on one street has to bring up the build controls on all the streets of its group,
    // since a proposal can change the others as well.
    for (const Tile* street : streets) EXPECT_TRUE(ViewOf(*street).buildLayout->GetObject().IsActiveInHierarchy());

    ASSERT_TRUE(Tap(*ViewOf(first).buildLayout->plusButton));
    ASSERT_TRUE(Tap(*ViewOf(first).buildLayout->plusButton));
    // Two on the tapped street raise each other street to one.
    const std::int32_t added = 2 + static_cast<std::int32_t>(streets.size()) - 1;
    const std::int32_t cost = added * first.GetPricePerBuild();
    EXPECT_EQ(screen.probe.TextOf("BuildLayout/TotalCost value"), PersistenceHelper::ToMoneyFormat(cost));
    EXPECT_TRUE(ViewOf(first).buildLayout->minusButton->IsInteractable()) << "minus is live above the built count";

    // Read after the proposal and before the build button, so the difference below is what that
    // button alone takes.
    const std::int32_t cash = person().GetCash();
    ASSERT_TRUE(screen.probe.Click("Admin/Panel/BuildLayout/Build_M button"));
    screen.host.RunGameSeconds(1);
    EXPECT_EQ(person().GetCash(), cash - cost);
    for (const Tile* street : streets) {
        // The same street objects are compared by address, which tells the tapped one from the
        // rest of its group.
        EXPECT_EQ(street->AsBuilding()->GetAmountBuilt(), street == &first ? 2 : 1);
        EXPECT_FALSE(ViewOf(*street).buildLayout->GetObject().IsActiveInHierarchy());
    }
    EXPECT_FALSE(screen.probe.IsShown(kShown));
    EXPECT_TRUE(screen.Failure().empty()) << screen.Failure();
}

TEST_F(MatchAdmin, FromTheDebtDialogItComesBackUnlessAMortgagePaidTheDebt) {
    struct Case {
        const char* name;
        bool mortgage;
        bool debtBack;
    };
    // Given once, outside the loop, and used by both rounds. The round with the mortgage comes
    // last because its street stays mortgaged.
    const Neighbor& group = OwnAStreetGroup();
    const Tile& street = *group.GetTiles().front();
    popups::DebtPopUp& debt = *screen.Screen().debtPopUp;
    for (const Case& c : {Case{"still in debt", false, true}, Case{"a mortgage pays it", true, false}}) {
        SCOPED_TRACE(c.name);
        // Ten below zero is enough to bring up the debt dialog, and little enough for one mortgage
        // to pay.
        CashTo(person(), -10);
        ASSERT_TRUE(screen.RunUntil([&] { return debt.GetObject().IsActiveSelf(); }, 2));
        ASSERT_TRUE(Tap(*debt.admin));
        ASSERT_TRUE(screen.probe.IsShown(kShown));
        EXPECT_FALSE(debt.GetObject().IsActiveSelf());
        const auto& queue = popups::PopUpManager::instance()->GetQueue();
        ASSERT_FALSE(queue.empty());
        // Opening the building dialog hides the debt dialog and puts it at the front of the queue,
        // which is how it can return on closing.
        EXPECT_EQ(queue.front().Get(), &debt) << "the debt dialog waits first in line";
        if (c.mortgage) {
            // The way to a mortgage has four presses: the street on the board, its details, the
            // mortgage action on the card, and the confirmation.
            ASSERT_TRUE(Tap(*ViewOf(street).tileButton));
            ASSERT_TRUE(screen.probe.Click("Admin/Panel/Details_M button"));
            ASSERT_TRUE(screen.probe.Click("AdminTileData/Card/Mortgage_Action button"));
            ASSERT_TRUE(Tap(*Admin().adminTileDataPopUp->acceptMortgageButton));
            screen.host.RunGameSeconds(1);
            EXPECT_TRUE(street.AsObtainable()->IsMortgaged());
            // The cash started at -10, so the mortgage must have brought in at least 10. With the
            // debt gone, closing must not bring the debt dialog back.
            EXPECT_GE(person().GetCash(), 0);
        }
        ASSERT_TRUE(screen.probe.Click("Admin/Panel/Close_M button"));
        screen.host.RunGameSeconds(1);
        EXPECT_FALSE(screen.probe.IsShown(kShown));
        EXPECT_EQ(debt.GetObject().IsActiveSelf(), c.debtBack);
        if (!c.debtBack) continue;
        EXPECT_TRUE(debt.admin->IsInteractable()) << "its buttons armed again";
        // Clears the debt at the end of the first round. Zero is not a debt, so the check that
        // follows lets the dialog go; left open, it would meet the next round's wait before the
        // new debt was noticed.
        CashTo(person(), 0);
        screen.Screen().CheckPlayerMoneyForDebt(person());
        screen.host.RunGameSeconds(1);
    }
}

TEST_F(MatchAdmin, TheCameraButtonsStepFromTheTokensTileAndAnyCloseFreesTheSeatsSheetButtons) {
    // The buttons are pressed in the order listed, and the offset is the number of tiles from the
    // token where the camera should end, negative for backwards.
    struct Case {
        const char* name;
        std::vector<const char*> buttons;
        int offset;
    };
    const int tiles = static_cast<int>(screen.GetGame().GetBoard().size());
    const int token = screen.Screen().GetTilePosition(*person().GetPosition());
    const std::vector<Case> cases{
        {"on the token", {"Camera/MyToken_M button"}, 0},
        {"two forward", {"Camera/MyToken_M button", "Camera/Next_M button", "Camera/Next_M button"}, 2},
        {"forward and back", {"Camera/MyToken_M button", "Camera/Next_M button", "Camera/Previous_M button"}, 0},
        {"back past the start", {"Camera/MyToken_M button", "Camera/Previous_M button"}, -1},
    };
    match::InGamePlayerGUI& panel = *screen.Screen().playerGUI;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Tap(*panel.centerButton));
        ASSERT_TRUE(screen.probe.IsShown(kShown));
        // Read with the dialog already open, so the comparison below is about the camera buttons
        // and not about the opening.
        engine::Vector3 before = CameraAt();
        for (const char* button : c.buttons) {
            ASSERT_TRUE(screen.probe.Click(button)) << button;
            screen.host.RunGameSeconds(0.8);
        }
        // The remainder of a negative number is negative in C++, so the board size is added before
        // the second one. With the token on 0, an offset of -1 and 40 tiles, -1 becomes 39, the
        // last tile.
        EXPECT_EQ(screen.Screen().cameraController->actualPosition, ((token + c.offset) % tiles + tiles) % tiles);
        EXPECT_NE(CameraAt().x + CameraAt().y + CameraAt().z, before.x + before.y + before.z) << "the camera moved";
        EXPECT_TRUE(screen.probe.IsShown(kShown));
        // The panel's buttons are switched off by hand while the dialog is open, so finding the
        // sheet buttons live afterwards shows that closing freed them.
        panel.UnableButtons();
        ASSERT_TRUE(screen.probe.Click("Admin/Panel/Close_M button"));
        screen.host.RunGameSeconds(0.8);
        for (const engine::Ref<engine::Button>& button : panel.playersDataButtons)
            EXPECT_TRUE(button->IsInteractable()) << "the seats' sheet buttons live again";
        // Closing is only checked to free the sheet buttons. The rest are switched on here, since
        // the next round starts with the centre button.
        panel.AbleAllButtons();
    }
}

TEST_F(MatchAdmin, TheEndOfTheMatchClosesTheDialogAndPutsTheRealBuildingsBack) {
    const Tile& street = *OwnAStreetGroup().GetTiles().front();
    ASSERT_TRUE(Tap(*ViewOf(street).tileButton));
    // One building is proposed and not paid for, so there is something on the board to take back
    // when the match ends.
    ASSERT_TRUE(Tap(*ViewOf(street).buildLayout->plusButton));
    ASSERT_TRUE(screen.probe.IsShown(kShown));
    // The only opponent goes bankrupt, which ends the match. No frame runs before the next check,
    // so the dialog must close within this very call.
    screen.GetGame().SetBankrupt(*screen.GetGame().GetPlayers()[1]);
    EXPECT_FALSE(screen.probe.IsShown(kShown)) << "closed with the match";
    EXPECT_FALSE(ViewOf(street).buildLayout->GetObject().IsActiveInHierarchy());
    popups::BankruptcyPopUp& notice = *screen.Screen().bankruptcyPopUp;
    ASSERT_TRUE(screen.RunUntil([&] { return notice.GetObject().IsActiveSelf(); }, 2));
    // The notice gets half a second to settle before its button is pressed.
    screen.host.RunGameSeconds(0.5);
    ASSERT_TRUE(Tap(*notice.continueButton));
    ASSERT_TRUE(screen.RunUntil([&] { return screen.EndOfMatchShown(); }, 10));
    EXPECT_FALSE(screen.probe.IsShown(kShown));
    // The proposal was dropped and not built: the street still counts none.
    EXPECT_EQ(street.AsBuilding()->GetAmountBuilt(), 0);
}

// The name goes into both the picture's name and the test's name. googletest accepts only letters,
// digits and underscores in the latter, so it must have no spaces or hyphens.
struct Window {
    const char* name;
    int width, height;
};

class MatchAdminPictures : public MatchAdmin, public testing::WithParamInterface<Window> {
protected:
    MatchAdminPictures() : MatchAdmin(GetParam().width, GetParam().height) {}

    // Takes a point in canvas units and lets the screen turn it into a pixel of its window, so one
    // point serves both window sizes. The fraction of a pixel is cut off.
    engine::Pixel At(const engine::Screenshot& shot, engine::Vector2 canvasPoint) const {
        const engine::Vector2 pixel = screen.PixelOf(canvasPoint);
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    std::string Name(const std::string& state) const { return "AdminPopUp-" + state + "-" + GetParam().name; }
};

// A band's colour over the panel picture, whose face is the panel colour.
engine::Color OnPanel(engine::Color band) {
    // The band tints the panel picture, so the channels are multiplied: a band of 0.5 over a face
    // of 0.8 shows as 0.4. The result is opaque.
    const engine::Color face = app::palette::kPanel;
    return engine::Color(band.r * face.r, band.g * face.g, band.b * face.b, 1);
}

// Within a few steps of each channel.
testing::AssertionResult Near(engine::Pixel actual, engine::Color expected) {
    // The expected channel runs from 0 to 1 and is scaled to 255 first. For 0.5 that is 127.5, so
    // 122 to 133 pass. The margin absorbs rounding in the drawing.
    const auto close = [](std::uint8_t channel, float wanted) { return std::abs(channel - wanted * 255) <= 6; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return testing::AssertionSuccess();
    // The plus signs turn the bytes into integers; without them the stream would print them as
    // characters.
    return testing::AssertionFailure() << "(" << +actual.r << ", " << +actual.g << ", " << +actual.b << ")";
}

TEST_P(MatchAdminPictures, AProposalOnTheBoardUnderThePanelAndTheTileCard) {
    const Tile& street = *OwnAStreetGroup().GetTiles().front();
    ASSERT_TRUE(Tap(*ViewOf(street).tileButton));
    ASSERT_TRUE(Tap(*ViewOf(street).buildLayout->plusButton));
    ASSERT_TRUE(Tap(*ViewOf(street).buildLayout->plusButton));
    // The picture is taken with two buildings proposed and none built, so it shows the board and
    // the panel together in that state.
    const engine::Screenshot proposal = screen.Shoot(Name("Proposal"));
    // The panel's band in the street's colour, left of its name.
    EXPECT_TRUE(Near(At(proposal, {-420, 880}), OnPanel(screen.Screen().BandColorOf(street))));

    ASSERT_TRUE(screen.probe.Click("Admin/Panel/Details_M button"));
    // The card gets time to open before the picture, as its band is read from a fixed point.
    screen.host.RunGameSeconds(0.5);
    const engine::Screenshot card = screen.Shoot(Name("TileCard"));
    EXPECT_TRUE(Near(At(card, {-375, 315}), OnPanel(screen.Screen().BandColorOf(street))));

    ASSERT_TRUE(screen.probe.Click("AdminTileData/Card/Details_M button"));
    screen.host.RunGameSeconds(0.3);
    // This picture is taken without reading a pixel; the check after it only makes sure that the
    // street details were showing.
    screen.Shoot(Name("TileDetails"));
    EXPECT_TRUE(screen.probe.IsShown("AdminTileData/Card/Street details"));
}

// Runs the picture test once for each window. The last argument names the runs after the window
// instead of numbering them.
INSTANTIATE_TEST_SUITE_P(Windows, MatchAdminPictures,
                         testing::Values(Window{"Reference", 1080, 1920}, Window{"SmallLandscape", 960, 540}),
                         [](const testing::TestParamInfo<Window>& info) { return std::string(info.param.name); });

} // namespace
} // namespace scenes
