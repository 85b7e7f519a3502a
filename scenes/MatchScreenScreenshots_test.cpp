// Pictures of the match screen drawn headless by the real renderer, at the
// reference size and in a small landscape window: the board at rest, a
// notice over it, and the end-of-match ranking; checked by pixel probes.
#include "app/Palette.h"
#include "core/Game.h"
#include "core/Player.h"
#include "engine/render/Screenshot.h"
#include "popups/BankruptcyPopUp.h"
#include "popups/NoticePanel.h"
#include "popups/NotificationsPopUp.h"
#include "popups/SubPopUp.h"
#include "scenes/testing/MatchScreenHost.h"
#include "scenes/testing/PixelChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace scenes {
namespace {

namespace palette = app::palette;
using engine::Pixel;
using engine::Vector2;

struct Window {
    const char* name;
    int width, height;
};

constexpr Window kWindows[] = {{"Reference", 1080, 1920}, {"SmallLandscape", 960, 540}};

using pixels::Near;
using pixels::PixelOf;

class MatchScreenShots : public testing::TestWithParam<Window> {
protected:
    MatchScreenShots()
        : screen({.seats = {Seat::Computer, Seat::Computer, Seat::Computer},
                  .seed = 3,
                  .width = GetParam().width,
                  .height = GetParam().height}) {
        screen.Open();
    }

    Pixel At(const engine::Screenshot& shot, Vector2 canvasPoint) const {
        const Vector2 pixel = screen.PixelOf(canvasPoint);
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    std::string Name(const std::string& state) const { return "MatchScreen-" + state + "-" + GetParam().name; }
    popups::NotificationsPopUp& Notices() { return *screen.Screen().notificationsPopUp; }
    bool BannerGone() { return !Notices().Panel(popups::NoticePanel::TurnBanner).IsOpen(); }

    MatchScreenHost screen;
};

TEST_P(MatchScreenShots, TheBoardAtRest) {
    ASSERT_TRUE(screen.RunUntil([&] { return screen.GetGame().GetActualPlayer().IsIA() && BannerGone(); }, 5));
    const engine::Screenshot shot = screen.Shoot(Name("Board"));
    // The table round the board, the player panel's top banner, the board's face.
    EXPECT_TRUE(Near(At(shot, {-520, 300}), PixelOf(palette::kTable), 24));
}

TEST_P(MatchScreenShots, ATaxNoticeOverTheBoard) {
    ASSERT_TRUE(screen.RunUntil([&] { return BannerGone(); }, 5));
    Notices().ShowTax(screen.GetGame().GetActualPlayer(), -200000, {});
    screen.host.RunGameSeconds(0.5);
    const engine::Screenshot shot = screen.Shoot(Name("TaxNotice"));
    // The card's face, and its band in the main colour.
    EXPECT_TRUE(Near(At(shot, {-360, 0}), PixelOf(palette::kPanel)));
    EXPECT_TRUE(Near(At(shot, {-330, 330}), PixelOf(palette::kPrimary), 24));
}

TEST_P(MatchScreenShots, TheEndOfMatchRanking) {
    Game& game = screen.GetGame();
    ASSERT_TRUE(screen.RunUntil([&] { return BannerGone(); }, 5));
    // The two seats after the player on turn go bankrupt, one after the other.
    Player& first = *game.GetPlayers()[2];
    Player& second = *game.GetPlayers()[1];
    game.SetBankrupt(first);
    ASSERT_TRUE(screen.RunUntil([&] { return !screen.Screen().bankruptcyPopUp->GetObject().IsActiveSelf(); }, 10));
    game.SetBankrupt(second);
    ASSERT_TRUE(screen.RunUntil([&] { return screen.EndOfMatchShown(); }, 10));
    screen.host.RunGameSeconds(1);
    const engine::Screenshot shot = screen.Shoot(Name("EndOfMatch"));
    // The winner's band and token, and the ranking's rows: the last to lose second.
    EXPECT_TRUE(Near(At(shot, {-380, 590}), PixelOf(palette::kSeats[0]), 24));
    EXPECT_TRUE(Near(At(shot, {-50, 320}), PixelOf(palette::kSeats[0]), 24));
    EXPECT_TRUE(Near(At(shot, {-330, 150}), PixelOf(palette::kSeats[1]), 24));
    EXPECT_TRUE(Near(At(shot, {-330, 0}), PixelOf(palette::kSeats[2]), 24));
}

INSTANTIATE_TEST_SUITE_P(Windows, MatchScreenShots, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<Window>& info) { return std::string(info.param.name); });

} // namespace
} // namespace scenes
