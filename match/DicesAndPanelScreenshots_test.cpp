/*
 * Renders the board with the dice and the player panel in two window sizes and checks single
 * pixels of the pictures. The fixture puts the dice and the panel into the board's runtime and
 * prepares the players; each test then advances game time, takes a screenshot and compares colours
 * at points worked out from the layout tables. Canvas points reach the window through the screen
 * fit, dice points through the board's projection, so the tests serve both windows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GamePictures.h"
#include "app/Palette.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "match/CoinsAnimation.h"
#include "match/DicesBuilder.h"
#include "match/GUIBoardBuilder.h"
#include "match/testing/BoardTestWorld.h"
#include "match/testing/PlayerPanelTestScene.h"

namespace match {
namespace {

using engine::Pixel;
using engine::Vector2;
using engine::Vector3;

struct Window {
    const char* name;
    int width, height;
};

// The weights add up to 100, so the result stays within 0 to 255: white gives 255, pure red 76.
int Luminance(Pixel pixel) { return (pixel.r * 30 + pixel.g * 59 + pixel.b * 11) / 100; }

// Each channel may differ by the tolerance on its own. The expected floats are rounded to bytes
// first, so 0.5 is compared as 128.
testing::AssertionResult Near(Pixel actual, const engine::Color& expected, int tolerance) {
    auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
    int r = byte(expected.r), g = byte(expected.g), b = byte(expected.b);
    if (std::abs(actual.r - r) <= tolerance && std::abs(actual.g - g) <= tolerance &&
        std::abs(actual.b - b) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << +actual.r << ", " << +actual.g << ", " << +actual.b
                                       << ") is not near (" << r << ", " << g << ", " << b << ")";
}

// The match screen's board with the dice and the player panel over it, the
// first seat on turn before his roll.
class DicesAndPanelScreenshots : public testing::TestWithParam<Window> {
protected:
    // Members are built in the order they are declared: the fit exists before its scale sizes the
    // pictures and the panel, and the board's runtime before the dice and the panel join it.
    DicesAndPanelScreenshots()
        : board(BoardTestOptions{.width = GetParam().width, .height = GetParam().height}),
          fit(engine::ScreenFit::For(static_cast<float>(GetParam().width), static_cast<float>(GetParam().height))),
          pictures(engine::Resources(engine::Resources::DefaultAssetsFolder()), fit.scale),
          dices(DicesBuilder::Build(
              board.host.GetRuntime(),
              DicesPlacement::OnBoard(GUIBoardBuilder::kLayout.centre, GUIBoardBuilder::kLayout.scale), pictures)),
          panel(board.host.GetRuntime(), fit.scale) {
        Game& game = board.GetGame();
        // The cash and jail changes come before UpdateData, so the panel is filled from the
        // changed players.
        game.GetPlayers()[1]->AddCash(-1250);
        game.GetPlayers()[3]->SetJailed(2);
        panel.panel->UpdateData(game.GetPlayers());
        panel.panel->OnStartTurnBeforeMove();
    }

    // Gives names such as player-panel-SmallLandscape, which keeps the pictures of the two windows
    // apart.
    std::string ShotName(const std::string& what) const { return what + "-" + GetParam().name; }
    Pixel At(const engine::Screenshot& shot, Vector2 canvasPoint) const {
        Vector2 pixel = fit.ToWindow(canvasPoint);
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    // Where the centre of a die's top face is on screen.
    Vector2 TopOf(const Dice& die) {
        // The half unit is added in the group's frame, not the die's own, so it points up from the
        // board whichever face is on top.
        Vector3 top = die.GetObject().GetTransform().GetLocalPosition() + Vector3{0, 0.5f, 0};
        return board.PixelOf(dices.GetObject().GetTransform().TransformPoint(top));
    }
    bool Reference() const { return GetParam().width == 1080; }

    BoardTestWorld board;
    engine::ScreenFit fit;
    app::GamePictures pictures;
    Dices& dices;
    PlayerPanelTestScene panel;
};

TEST_P(DicesAndPanelScreenshots, TheDiceAtRestShowTheRollOnTheBoardUnderThePanel) {
    // The seed makes the throw draw the same numbers on each run. Reading starts after 1 s with 4
    // s on the counter, so the 10 s limit below leaves time for both dice.
    board.host.GetRandom().Seed(7);
    std::optional<std::vector<int>> roll;
    dices.ThrowDices([&](std::vector<int> faces, bool) { roll = faces; });
    ASSERT_TRUE(board.host.RunUntil([&] { return roll.has_value(); }, 10));
    board.host.RunGameSeconds(1.5); // the counts and the settling are over
    engine::Screenshot shot = board.Shoot(ShotName("dice-at-rest"));

    for (const engine::Ref<Dice>& die : dices.dices) {
        SCOPED_TRACE(die->GetDiceResult());
        Vector2 top = TopOf(*die);
        Pixel centre = shot.At(static_cast<int>(top.x), static_cast<int>(top.y));
        if (Reference()) {
            // One, three and five have a pip in the middle of the face.
            bool pipInTheMiddle = die->GetDiceResult() % 2 == 1;
            // Tested both ways: an odd face must be dark in the middle, an even one must not.
            EXPECT_EQ(Luminance(centre) < 110, pipInTheMiddle)
                << "(" << +centre.r << ", " << +centre.g << ", " << +centre.b << ")";
            // A point off the centre has to be bright for odd faces too, so a face that is dark
            // all over fails here.
            Pixel corner = shot.At(static_cast<int>(top.x) + 4, static_cast<int>(top.y) - 14);
            EXPECT_GT(Luminance(corner), 180) << "a white die";
        } else {
            // The brighter of two close points counts, so a pip under one of them does not fail
            // the check.
            Pixel beside = shot.At(static_cast<int>(top.x) + 2, static_cast<int>(top.y) - 3);
            EXPECT_GT(std::max(Luminance(centre), Luminance(beside)), 170) << "a white die";
        }
    }

    const PlayerPanelLayout& L = InGamePlayerGUIBuilder::kLayout;
    RgbaColor first = board.GetGame().GetPlayers()[0]->GetPlayerColor();
    Vector2 firstSlot = L.topBannerAt + L.firstSlotAt;
    EXPECT_TRUE(Near(At(shot, firstSlot + Vector2{0, -50}), engine::Color{first.r, first.g, first.b}, 10))
        << "the first slot in its seat's colour";
    // Half the height down and 6 units back up lands just inside the banner's lower edge.
    EXPECT_TRUE(Near(At(shot, L.topBannerAt + Vector2{0, -L.topBannerSize.y / 2 + 6}), app::palette::kPanel, 6))
        << "the top banner";
    EXPECT_TRUE(Near(At(shot, {L.turnX - L.turnButtonWidth / 2 + 30, L.buttonsY + 40}), app::palette::kPrimary, 6))
        << "the roll button";
}

TEST_P(DicesAndPanelScreenshots, ThePanelShowsEverySeatsCashAndTheJailedSeat) {
    board.host.RunGameSeconds(0.5);
    engine::Screenshot shot = board.Shoot(ShotName("player-panel"));
    const PlayerPanelLayout& L = InGamePlayerGUIBuilder::kLayout;
    // The expected text comes from the player's present cash through the same formatter, so no
    // amount is written out here.
    EXPECT_EQ(panel.panel->playersCash[1]->GetText(),
              PersistenceHelper::ToMoneyFormat(board.GetGame().GetPlayers()[1]->GetCash()));
    EXPECT_TRUE(panel.panel->playersJailIcon[3]->GetObject().IsActiveSelf());
    // Ink of the first slot's cash, somewhere along its line.
    int darkest = 255;
    Vector2 cash = L.topBannerAt + L.firstSlotAt + L.firstCashAt;
    // Takes 201 samples, 2 units apart, and keeps the darkest, so it does not matter where the
    // strokes of the digits fall.
    for (float x = -200; x <= 200; x += 2) darkest = std::min(darkest, Luminance(At(shot, cash + Vector2{x, 0})));
    EXPECT_LT(darkest, 90) << "the cash is written in ink";
    // The last seat stands at the right end of the row under the first.
    Vector2 jail = L.topBannerAt + Vector2{L.otherSlotSize.x + L.slotSpacing, L.otherSlotsY} +
                   Vector2{L.otherSlotSize.x / 2, L.otherSlotSize.y / 2} + L.jailIconFromCorner;
    // Six units in from the icon's left edge, on its frame rather than its middle.
    EXPECT_LT(Luminance(At(shot, jail + Vector2{-L.jailIconSide / 2 + 6, 0})), 90) << "the jail icon's frame";

    // After the move: the pass button, and the coins of a purchase on their way to the board.
    panel.panel->OnStartTurnAfterMove();
    panel.panel->TransferMoneyWhenBuy(0, {550, -770});
    board.host.RunGameSeconds(0.4);
    engine::Screenshot flight = board.Shoot(ShotName("coins-in-flight"));
    // With the default times coin 1 leaves 0.1 s after the first and flies for 0.7 s, so 0.4 s
    // after the launch it is about 0.3 s into its flight.
    const CoinPseudoParticle& coin = *CoinsAnimation::instance()->coinParticles[1];
    ASSERT_TRUE(coin.IsFlying());
    // From the layer's top-left corner to the canvas centre.
    Vector2 at = coin.rect->GetAnchoredPosition() +
                 Vector2{-engine::Canvas::kReferenceWidth / 2, engine::Canvas::kReferenceHeight / 2};
    Pixel gold = At(flight, at);
    // Accepts a range of yellows: 230, 180, 60 passes, while white fails on its blue.
    EXPECT_TRUE(gold.r > 200 && gold.g > 130 && gold.b < 120) << +gold.r << ", " << +gold.g << ", " << +gold.b;
    EXPECT_TRUE(Near(At(flight, {L.turnX - L.turnButtonWidth / 2 + 30, L.buttonsY + 40}), app::palette::kPrimary, 6))
        << "the pass button stands where the roll was";
}

// The returned string becomes part of each test's name, so it has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(ReferenceAndSmallLandscape, DicesAndPanelScreenshots,
                         testing::Values(Window{"Reference", 1080, 1920}, Window{"SmallLandscape", 960, 540}),
                         [](const testing::TestParamInfo<Window>& info) { return std::string(info.param.name); });

} // namespace
} // namespace match
