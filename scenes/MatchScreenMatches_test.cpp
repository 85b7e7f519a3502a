// Computer players through the match screen in a test of ordinary length:
// the first turns of a few seeded matches, each sequence handed back to the
// rules engine exactly once. Whole matches are the soak's (MatchScreenSoak).
#include "core/Game.h"
#include "core/testing/EventRecorder.h"
#include "scenes/testing/MatchScreenHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenes {
namespace {

constexpr std::int32_t kTurns = 6;
constexpr double kMaxSeconds = 1500;

// Follows the engine's answers to the screen's hand-backs after a move:
// the after-move phase, or the throw again of an unmoved player. A sequence
// handed back twice shows as the same answer twice with nothing between.
class HandBackWatch {
public:
    HandBackWatch() {
        auto answer = [this](const char* name) {
            return [this, name](Game&) {
                if (!sinceLast && last == name) doubled.push_back(std::string(name) + " twice");
                last = name;
                sinceLast = false;
            };
        };
        connections.Listen(Game::onStartTurnAfterMove, answer("onStartTurnAfterMove"));
        connections.Listen(Game::onDoubleDice, answer("onDoubleDice"));
        // Anything else a move, a card or a request raises starts a new sequence
        // (the end of the move phase is part of the answer).
        Game::VisitEvents([this](const char* name, auto& event) {
            const std::string named = name;
            if (named == "onStartTurnAfterMove" || named == "onDoubleDice" || named == "onEndTurnBeforeMove") return;
            connections.Listen(event, [this](auto&&...) { sinceLast = true; });
        });
    }

    std::vector<std::string> doubled;

private:
    base::ConnectionBag connections;
    const char* last = nullptr;
    bool sinceLast = true;
};

struct Line {
    int seats;
    std::uint32_t seed;
};

class FirstTurns : public testing::TestWithParam<Line> {};

TEST_P(FirstTurns, EndEverySequenceWithExactlyOneHandBack) {
    MatchScreenHost screen({.seats = std::vector<Seat>(static_cast<std::size_t>(GetParam().seats), Seat::Computer),
                            .seed = GetParam().seed});
    HandBackWatch watch;
    screen.Open();
    ASSERT_TRUE(screen.RunUntil(
        [&] { return screen.Screen().GetProtocol().TurnsPlayed() >= kTurns || screen.EndOfMatchShown(); },
        kMaxSeconds));
    EXPECT_EQ(watch.doubled, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(ComputerSeats, FirstTurns, testing::Values(Line{2, 1}, Line{3, 2}, Line{4, 3}),
                         [](const testing::TestParamInfo<Line>& info) {
                             return std::to_string(info.param.seats) + "SeatsSeed" + std::to_string(info.param.seed);
                         });

} // namespace
} // namespace scenes
