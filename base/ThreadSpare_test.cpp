#include "base/ThreadSpare.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Each case keeps its spare under its own owner, so nothing waits from another case.
template <int>
struct Owner {};

// What a case saw: whether its thread had a value, and what the value held.
struct Seen {
    bool present = false;
    std::string held;
};

// Runs `scenario` on a thread of its own and returns what it saw once the
// thread has ended (so a destructor run at the thread's end is seen too).
template <typename Scenario>
Seen OnNewThread(Scenario scenario) {
    Seen seen;
    std::thread([&seen, scenario] { scenario(seen); }).join();
    return seen;
}

template <int N>
using Spare = base::ThreadSpare<Owner<N>, std::string>;

// A value that looks, while the thread's end destroys it, at its own spare.
template <int N>
struct LooksBackWhenDestroyed;
template <int N>
using SelfSpare = base::ThreadSpare<Owner<N>, LooksBackWhenDestroyed<N>>;
template <int N>
struct LooksBackWhenDestroyed {
    Seen* seen = nullptr;
    ~LooksBackWhenDestroyed() {
        if (seen != nullptr) seen->present = SelfSpare<N>::Get() != nullptr;
    }
};

// A thread-local made before the spare's first use, so destroyed after it.
template <int N>
struct LooksLate {
    Seen* seen = nullptr;
    ~LooksLate() {
        if (seen == nullptr) return;
        std::string* value = Spare<N>::Get();
        seen->present = value != nullptr;
        if (value != nullptr) seen->held = *value;
    }
};

TEST(ThreadSpare, AThreadKeepsItsValueUntilItEnds) {
    struct Case {
        const char* what;
        Seen seen;
        Seen expected;
    };
    const std::vector<Case> cases = {
        {"the first use finds an empty value",
         OnNewThread([](Seen& seen) {
             std::string* value = Spare<0>::Get();
             seen.present = value != nullptr;
             if (value != nullptr) seen.held = *value;
         }),
         {true, ""}},
        {"what a user leaves waits for the next one",
         OnNewThread([](Seen& seen) {
             *Spare<1>::Get() = "left";
             seen = {Spare<1>::Get() != nullptr, *Spare<1>::Get()};
         }),
         {true, "left"}},
        {"another thread starts with its own value",
         [] {
             std::string* first = Spare<2>::Get();
             *first = "main thread's";
             Seen seen = OnNewThread([first](Seen& other) {
                 std::string* value = Spare<2>::Get();
                 other = {value != nullptr && value != first, *value};
             });
             first->clear();
             return seen;
         }(),
         {true, ""}},
        {"the value's own destruction finds none",
         OnNewThread([](Seen& seen) {
             SelfSpare<3>::Get()->seen = &seen;
             seen.present = true;
         }),
         {false, ""}},
        {"a user dropped after the thread's end finds none",
         OnNewThread([](Seen& seen) {
             thread_local LooksLate<4> late;
             late.seen = &seen;
             *Spare<4>::Get() = "gone";
             seen.present = true;
         }),
         {false, ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.seen.present, c.expected.present) << c.what;
        EXPECT_EQ(c.seen.held, c.expected.held) << c.what;
    }
}

} // namespace
