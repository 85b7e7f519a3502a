/*
 * Checks the wheel that draws the order of play: which seat a resting angle picks, how the order
 * is revealed, and how a spin ends. The fixture fills the seats first, and each test then opens
 * the wheel through SetUpSteps. Some tests hand an angle straight to ReArrangeList for exact
 * results, while others spin the real wheel and compare its angle, the order and the drawn
 * picture. The last test sets the wheel's speed by hand to time its ticking sound.
 */
#include "app/Palette.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "scenes/testing/GameSceneHost.h"
#include "scenes/testing/SetUpSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace scenes {
namespace {

using State = PlayerSelectState;
using Names = std::vector<std::string>;

// One resting angle in degrees and the order of play expected from it, first player first.
struct Reading {
    float angle;
    Names order;
};

// The test parameter: a number of seats with the angles to try on a wheel of that many segments.
struct Wheel {
    int players;
    std::vector<Reading> readings;
};

// Gives the test cases readable names such as "3Players"; the fixture also uses it to name its
// screenshots.
std::string NameOf(const testing::TestParamInfo<Wheel>& info) { return std::to_string(info.param.players) + "Players"; }

// The set-up with the parameter's number of seats, named "S1" ... in seat
// order (humans and computer players alternating from a human), on its way
// to the wheel.
class WheelTest : public testing::TestWithParam<Wheel> {
protected:
    void SetUp() override {
        ASSERT_TRUE(steps.ToSetUp());
        const int players = GetParam().players;
        // The loop starts at 3 because the set-up is expected to open with two seats, so a
        // two-player wheel adds none. With four, seat 3 becomes a person and seat 4 a computer
        // player.
        for (int seat = 3; seat <= players; ++seat)
            ASSERT_TRUE(steps.AddSeat(seat, seat % 2 == 1 ? State::HUMAN_PLAYER : State::AI_PLAYER));
        for (int seat = 1; seat <= players; ++seat)
            ASSERT_TRUE(game.TypeInto("Seat " + std::to_string(seat) + "/Card/Name", "S" + std::to_string(seat)));
    }

    // The game second after the press lets the screen settle before the caller reads the wheel or
    // opens it again.
    testing::AssertionResult BackToTheSeats() {
        if (auto back = game.Click("RoulettePanel/Back_M button"); !back) return back;
        game.RunGameSeconds(1);
        return testing::AssertionSuccess();
    }

    // The seat whose colour is nearest to the wheel's face just below the pointer.
    int SeatUnderThePointer() {
        // NameOf reads only the parameter, so the index 0 has no effect; the picture is named for
        // example "Wheel-Pointer-3Players".
        engine::Screenshot shot = game.Shoot("Wheel-Pointer-" + NameOf({GetParam(), 0}));
        // The sample point is in canvas units, (0, 397.2), since 0.42 * 660 is 277.2 above 120.
        // ScreenFit turns it into a window pixel, which is right only for a surface of 1080 by
        // 1920.
        const engine::Vector2 pixel = engine::ScreenFit::For(1080, 1920).ToWindow(kBelowThePointer);
        const engine::Pixel seen = shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        int nearest = -1;
        float best = 1e9f;
        // Compares with the whole palette, also with colours of seats not in play, so a wheel
        // drawn in a wrong colour gives a wrong seat. Palette channels run from 0 to 1 and are
        // scaled to the pixel's 0 to 255.
        for (std::size_t seat = 0; seat < app::palette::kSeats.size(); ++seat) {
            const engine::Color& colour = app::palette::kSeats[seat];
            const float distance = std::abs(seen.r - colour.r * 255) + std::abs(seen.g - colour.g * 255) +
                                   std::abs(seen.b - colour.b * 255);
            if (distance < best) {
                best = distance;
                nearest = static_cast<int>(seat);
            }
        }
        return nearest;
    }

    // On the wheel's face between its icons and its rim, under the pointer.
    static constexpr engine::Vector2 kBelowThePointer{0, 120 + 0.42f * 660};

    // Must stay declared before steps, which is built from it and is destroyed first.
    GameSceneHost game{{.language = app::Language::English}};
    SetUpSteps steps{game};
};

TEST_P(WheelTest, TheFinalAnglePicksTheFirstSeatAndTheOthersFollowInSeatOrder) {
    for (const Reading& reading : GetParam().readings) {
        SCOPED_TRACE(reading.angle);
        ASSERT_TRUE(steps.OpenWheel());
        // Sets the order from a given angle without a spin, so exact segment edges can be tested.
        steps.Wheel().ReArrangeList(reading.angle);
        EXPECT_EQ(steps.Order(), reading.order);
        for (std::size_t place = 0; place < reading.order.size(); ++place)
            EXPECT_EQ(steps.Wheel().GetPlayersInOrder()[place]->playerPosition->GetText(),
                      std::to_string(place + 1) + ".");
        // Leaves the wheel, so the next reading starts by opening it again.
        ASSERT_TRUE(BackToTheSeats());
    }
}

TEST_P(WheelTest, TheBannersAppearOneByOneAndThenStartBecomesUsable) {
    const int players = GetParam().players;
    ASSERT_TRUE(steps.OpenWheel());
    EXPECT_FALSE(game.probe.IsInteractable("Start_M button"));
    // Taken just before the order is set; the times below are all measured from here.
    const double from = game.GetRuntime().GetTime().GetTime();
    steps.Wheel().ReArrangeList(0);
    auto shown = [&] {
        int count = 0;
        for (const engine::Ref<PlayerOrderBanner>& banner : steps.Wheel().GetPlayersInOrder())
            count += banner->GetObject().IsActiveSelf() ? 1 : 0;
        return count;
    };
    // Waits for an exact count, so two banners appearing in the same frame would fail. With four
    // players they are due at 0.33, 0.67, 1.0 and 1.33 s, and Start at 4 * 0.6 = 2.4 s.
    for (int banner = 1; banner <= players; ++banner) {
        ASSERT_TRUE(game.RunUntil([&] { return shown() == banner; }, 1));
        EXPECT_NEAR(game.GetRuntime().GetTime().GetTime() - from, banner / 3.0, 0.03) << "banner " << banner;
    }
    ASSERT_TRUE(game.RunUntil([&] { return game.probe.IsInteractable("Start_M button"); }, 3));
    EXPECT_NEAR(game.GetRuntime().GetTime().GetTime() - from, players * 0.6, 0.03);
}

TEST_P(WheelTest, ARealSpinComesToRestWithTheSeatItPicksUnderThePointer) {
    ASSERT_TRUE(steps.OpenWheel());
    ASSERT_TRUE(steps.SpinToRest());
    EXPECT_FALSE(game.probe.IsInteractable("Roulette")) << "one spin only";
    const float rotation = steps.Wheel().roulette->GetRotation();
    // With three players a segment is 120 degrees: at 200, 200 / 120 = 1.67 rounds up to 2, less 1
    // gives index 1, seat S2. Angle 0 would give -1, hence its own case.
    const float segment = 360.0f / static_cast<float>(GetParam().players);
    // The rule: the last segment whose start the angle passed.
    const int first = rotation > 0 ? static_cast<int>(std::ceil(rotation / segment)) - 1 : 0;
    SCOPED_TRACE("at rest at " + std::to_string(rotation));
    EXPECT_EQ(steps.Order().front(), "S" + std::to_string(first + 1));
    // The angle was read before these two seconds, so the picture also shows whether the wheel has
    // stayed at rest.
    game.RunGameSeconds(2);
    EXPECT_EQ(SeatUnderThePointer(), first) << "the wheel is drawn as the rule reads it";
}

TEST_P(WheelTest, GoingBackDuringASpinEndsItAndTheWheelStopsWhereItStands) {
    ASSERT_TRUE(steps.OpenWheel());
    ASSERT_TRUE(game.Click("Roulette"));
    game.RunGameSeconds(0.5);
    Roulette& wheel = *steps.Wheel().roulette;
    // Makes sure the wheel is still turning fast, so that the zero speed below comes from going
    // back and not from a spin that had already run down.
    ASSERT_GT(std::abs(wheel.GetAngularVelocity()), 100);
    ASSERT_TRUE(BackToTheSeats());
    const float angle = wheel.GetRotation();
    EXPECT_FLOAT_EQ(wheel.GetAngularVelocity(), 0);
    EXPECT_FALSE(steps.Wheel().IsSpinPending());
    EXPECT_TRUE(steps.Wheel().GetPlayersInOrder().empty());
    // Long enough for any speed left over to show as a changed angle.
    game.RunGameSeconds(5);
    EXPECT_FLOAT_EQ(wheel.GetRotation(), angle) << "it keeps its angle";

    ASSERT_TRUE(steps.OpenWheel());
    EXPECT_TRUE(game.probe.IsInteractable("Roulette")) << "ready for a new spin";
    EXPECT_FALSE(game.probe.IsInteractable("Start_M button"));
    ASSERT_TRUE(steps.SpinToRest());
    EXPECT_EQ(steps.Order().size(), static_cast<std::size_t>(GetParam().players));
}

// The angles lie on and just past segment edges. An edge still belongs to the segment before it:
// with three players 240 picks S2 and 240.5 picks S3. At 359.9 with four players S4 starts and the
// order wraps round to S1.
INSTANTIATE_TEST_SUITE_P(
    EveryNumberOfPlayers, WheelTest,
    testing::Values(
        Wheel{2, {{0, {"S1", "S2"}}, {180, {"S1", "S2"}}, {180.1f, {"S2", "S1"}}}},
        Wheel{3, {{200, {"S2", "S3", "S1"}}, {240, {"S2", "S3", "S1"}}, {240.5f, {"S3", "S1", "S2"}}}},
        Wheel{4,
              {{0, {"S1", "S2", "S3", "S4"}}, {359.9f, {"S4", "S1", "S2", "S3"}}, {90.5f, {"S2", "S3", "S4", "S1"}}}}),
    NameOf);

// The tick follows the wheel's speed: one every 1 / (speed / 100) seconds.
TEST(WheelTickTest, TheTickFollowsTheSpeedAndStopsBelowAHundredDegreesPerSecond) {
    GameSceneHost game{{.language = app::Language::English}};
    SetUpSteps steps{game};
    ASSERT_TRUE(steps.ToSetUp());
    ASSERT_TRUE(steps.OpenWheel());
    Roulette& wheel = *steps.Wheel().roulette;
    // Without damping the speed stays at 450, so the ticks keep an even distance.
    wheel.GetRigidBody()->SetAngularDamping(0);
    wheel.GetRigidBody()->SetAngularVelocity(450);
    // Shortens the countdown so that the first tick falls within the 0.05 s run below.
    wheel.actualTimeToAudio = 0.02f;
    // No voice exists for the clip until it has sounded, which counts as zero ticks.
    auto ticks = [&] {
        const engine::VoiceRecord* voice = game.audio.FindByClip("Roulette.wav");
        return voice ? voice->starts : 0;
    };
    game.RunGameSeconds(0.05);
    ASSERT_EQ(ticks(), 1);
    // 0.25 is 1 / 4: only the whole hundreds of 450 count, as 1 / 4.5 = 0.222 would lie outside
    // the tolerance.
    EXPECT_NEAR(wheel.actualTimeToAudio, 0.25f, 0.021f) << "at 450 degrees per second";
    // The next ones 13 steps of 0.02 s apart: at 0.30, 0.56 and 0.82 s.
    game.RunGameSeconds(1);
    EXPECT_EQ(ticks(), 4);
    // The clock stands near 1.05 s and the next tick is due at 1.08 s, so one is still pending.
    // After it, 99 holds no whole hundred and the countdown becomes infinite.
    wheel.GetRigidBody()->SetAngularVelocity(99);
    game.RunGameSeconds(1);
    EXPECT_EQ(ticks(), 5) << "the tick due still sounds; then none";
    EXPECT_TRUE(std::isinf(wheel.actualTimeToAudio));
}

} // namespace
} // namespace scenes
