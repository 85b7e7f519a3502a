// A person who plays with the pointer alone against computer players, on the
// match screen: his first turns over several seeds and line-ups, every
// invariant holding after every event and no stall (whole matches run in the
// screen soak).
#include "scenes/testing/ClickingHuman.h"
#include "scenes/testing/MatchScreenHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenes {
namespace {

constexpr std::int32_t kTurns = 12;
constexpr double kStallSeconds = 600;

struct Line {
    int computers;
    std::uint32_t seed;
};

class ClickingPerson : public testing::TestWithParam<Line> {};

TEST_P(ClickingPerson, PlaysHisTurnsByPressingButtonsWithoutAStall) {
    std::vector<Seat> seats{Seat::Human};
    seats.insert(seats.end(), static_cast<std::size_t>(GetParam().computers), Seat::Computer);
    MatchScreenHost screen({.seats = seats, .seed = GetParam().seed});
    screen.Open();
    ClickingHuman person(screen);
    EXPECT_TRUE(person.PlayUntil(
        [&] { return screen.Screen().GetProtocol().TurnsPlayed() >= kTurns || screen.EndOfMatchShown(); },
        kStallSeconds));
    EXPECT_GT(person.Presses(), 0);
    EXPECT_EQ(screen.Failure(), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClickingPerson, testing::Values(Line{1, 1}, Line{2, 2}, Line{3, 3}),
                         [](const testing::TestParamInfo<Line>& info) {
                             return std::to_string(info.param.computers) + "ComputersSeed" +
                                    std::to_string(info.param.seed);
                         });

} // namespace
} // namespace scenes
