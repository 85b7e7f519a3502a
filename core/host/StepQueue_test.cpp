// The frame queue of the hosts without a screen: order, the next frame, the
// steps that expire with their turn, the auction board's two waits, and a
// step that throws.
#include "core/host/StepQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Auction.h"
#include "core/testing/MatchTest.h"

namespace {

using Pace = HostFrontEnd::Pace;

// Each test queues named steps, runs frames and compares one list, so ran shows both the order of
// the steps and the frame they fell in. The clock is a plain member that tests change by hand to
// play the passing of a turn or the end of the match.
class StepQueueTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        Build();
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
    // Closes each frame with a mark: "|" when the queue reports work, "nothing" when it had none.
    void RunFrame() { ran.push_back(queue.RunFrame(*game) ? "|" : "nothing"); }

    StepQueue queue;
    HostStep::Clock clock;
    std::vector<std::string> ran;
};

TEST_F(StepQueueTest, WorkRunsInTheOrderQueuedAndWorkQueuedMeanwhileWaitsForTheNextFrame) {
    queue.Add([this] {
        ran.push_back("a");
        // Queued while the first frame is running, so "c" must land after the first "|", although
        // "b" is still to run at that moment.
        queue.Add(Note("c"));
    });
    queue.Add(Pace::Shown, HostStep(Note("b"), clock));
    RunFrame();
    RunFrame();
    RunFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "|", "c", "|", "nothing"}));
}

TEST_F(StepQueueTest, AThrowingStepDropsTheRestOfItsFrameReleasingTheirCapturesAndTheQueueGoesOn) {
    const auto token = std::make_shared<int>(0);
    queue.Add([token] { throw std::runtime_error("broken step"); });
    queue.Add(Pace::Shown, [this, token] { ran.push_back("dropped"); }, clock);
    queue.Add(Pace::NoAuction, HostStep([this, token] { ran.push_back("dropped too"); }));
    // Calls the queue directly, so the failed frame leaves no mark in ran.
    EXPECT_THROW(queue.RunFrame(*game), std::runtime_error);
    // Only the local pointer is left: the step that threw and both steps behind it have let go of
    // their copies.
    EXPECT_EQ(token.use_count(), 1);
    queue.Add(Note("after"));
    RunFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"after", "|"}));
}

TEST_F(StepQueueTest, AStepHeldOrNotIsDroppedOnceItsTurnHasPassedOrTheMatchEnded) {
    struct Case {
        const char* name;
        std::function<void(HostStep::Clock&)> meanwhile;
        std::vector<std::string> ran;
    };
    const Case cases[] = {
        {"same turn",
         [](HostStep::Clock&) {},
         {"for the turn", "any time", "built in place", "behind the board", "|", "held a frame", "|"}},
        {"turn passed", [](HostStep::Clock& c) { ++c.turnsPlayed; }, {"any time", "|", "nothing"}},
        {"match ended", [](HostStep::Clock& c) { c.matchEnded = true; }, {"any time", "|", "nothing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue itself carries over from case to case; the two frames at the end of each leave
        // it empty.
        clock = {};
        ran.clear();
        queue.Add(Pace::Shown, HostStep(Note("for the turn"), clock));
        queue.Add(Pace::Shown, HostStep(Note("any time")));
        queue.Add(Pace::Shown, Note("built in place"), clock);
        queue.Add(Pace::AuctionBoard, HostStep(Note("held a frame"), clock));
        queue.Add(Pace::NoAuction, HostStep(Note("behind the board"), clock));
        // The clock moves after the steps were queued and before any runs. Steps given the clock
        // then expire, while "any time", built without it, still runs.
        c.meanwhile(clock);
        RunFrame();
        RunFrame();
        EXPECT_EQ(ran, c.ran);
    }
}

TEST_F(StepQueueTest, TheBiddingOpensOneFrameAfterTheAuctionBoard) {
    queue.Add(Pace::AuctionBoard, HostStep(Note("bidding opens")));
    queue.Add(Pace::Shown, HostStep(Note("shown"), clock));
    RunFrame();
    RunFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"shown", "|", "bidding opens", "|"}));
}

TEST_F(StepQueueTest, AStepBehindTheAuctionBoardWaitsFrameAfterFrameUntilNoAuctionRuns) {
    // The auction is registered but not started yet, which is enough to hold the step back.
    auto auction = std::make_shared<Auction>(*game, std::vector<Player*>{&P(0)}, Property("streetA1"), P(0));
    game->SetStartedAuction(auction);
    queue.Add(Pace::NoAuction, HostStep(Note("after the auction"), clock));
    // A frame in which the step merely waits still counts as work, hence two "|" marks and not
    // "nothing".
    RunFrame();
    RunFrame();
    auction->StartAuction();
    auction->PlaceBid(P(0), 1); // the only bidder wins
    ASSERT_EQ(game->GetActualAuction(), nullptr);
    RunFrame();
    RunFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"|", "|", "after the auction", "|", "nothing"}));
}

} // namespace
