// The step's callable: runs after moves, in place or held on the heap, and
// releases what it captured once, also when it runs once and is gone.
#include "core/host/StepAction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace {

// A callable of about `Size` bytes that counts its calls in a shared counter
// (and throws after counting, when asked).
template <std::size_t Size>
struct Counting {
    std::shared_ptr<int> calls;
    bool throws = false;
    std::array<char, Size> padding{};
    void operator()() const {
        ++*calls;
        if (throws) throw std::runtime_error("broken step");
    }
};

template <typename Action>
void RunsAfterMovesAndReleasesItsCapturesOnce() {
    auto calls = std::make_shared<int>(0);
    {
        std::vector<StepAction> actions;
        for (int i = 0; i < 8; ++i) actions.emplace_back(Action{calls}); // the vector grows: the actions move
        StepAction moved = std::move(actions.front());
        actions.front()(); // moved from: does nothing
        moved();
        for (std::size_t i = 1; i < actions.size(); ++i) actions[i]();
        EXPECT_EQ(*calls, 8);
        EXPECT_EQ(calls.use_count(), 9) << "one copy per live action";
        actions[1] = std::move(moved); // the replaced action releases its capture
        EXPECT_EQ(calls.use_count(), 8);
    }
    EXPECT_EQ(calls.use_count(), 1) << "every action released its capture";
}

TEST(StepAction, AnActionThatFitsRunsAfterMovesAndReleasesItsCapturesOnce) {
    static_assert(sizeof(Counting<16>) <= StepAction::kInlineSize);
    RunsAfterMovesAndReleasesItsCapturesOnce<Counting<16>>();
}

TEST(StepAction, ALargerActionIsHeldAndBehavesTheSame) {
    static_assert(sizeof(Counting<128>) > StepAction::kInlineSize);
    RunsAfterMovesAndReleasesItsCapturesOnce<Counting<128>>();
}

template <typename Action>
void RunsOnceAndReleasesItsCapturesAlsoWhenItThrows() {
    for (const bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "throwing" : "returning");
        auto calls = std::make_shared<int>(0);
        alignas(StepAction) unsigned char room[sizeof(StepAction)];
        StepAction* action = ::new (room) StepAction(Action{calls, throws});
        if (throws)
            EXPECT_THROW(action->RunOnce(), std::runtime_error);
        else
            action->RunOnce(); // and no destructor after
        EXPECT_EQ(*calls, 1);
        EXPECT_EQ(calls.use_count(), 1);
    }
}

TEST(StepAction, RunOnceRunsTheActionThenReleasesItsCaptures) {
    RunsOnceAndReleasesItsCapturesAlsoWhenItThrows<Counting<16>>();
    RunsOnceAndReleasesItsCapturesAlsoWhenItThrows<Counting<128>>();
}

TEST(StepAction, APlainCaptureRunsAfterMoves) {
    int calls = 0;
    auto plain = [&calls, step = 3] { calls += step; };
    static_assert(std::is_trivially_copyable_v<decltype(plain)>);
    std::vector<StepAction> actions;
    for (int i = 0; i < 8; ++i) actions.emplace_back(plain);
    StepAction moved = std::move(actions.back());
    actions.back()();
    moved();
    actions.front()();
    EXPECT_EQ(calls, 6);
}

TEST(StepAction, KeepsAStandardFunction) {
    int calls = 0;
    StepAction action(std::function<void()>([&calls] { ++calls; }));
    StepAction moved = std::move(action);
    moved();
    EXPECT_EQ(calls, 1);
}

} // namespace
