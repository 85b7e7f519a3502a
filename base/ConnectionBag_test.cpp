/*
 * Checks that a bag holds connections of different types together and ends them when it is cleared
 * or destroyed. Tests on real events judge by what the callbacks recorded and by whether the event
 * still has subscribers. Where the order of ending matters, the bag is given objects that log
 * their own destruction instead.
 */
#include "base/ConnectionBag.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(ConnectionBag, KeepsSubscriptionsOfAnySignatureUntilCleared) {
    base::Event<int> numbers;
    base::Event<const std::string&, bool> texts;
    int sum = 0;
    std::string seen;
    base::ConnectionBag bag;
    bag.Listen(numbers, [&](int value) { sum += value; });
    bag.Listen(texts, [&](const std::string& text, bool) { seen += text; });
    numbers.Raise(3);
    texts.Raise("a", true);
    EXPECT_EQ(bag.Size(), 2u);
    bag.Clear();
    numbers.Raise(4);
    texts.Raise("b", false);
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(seen, "a");
    EXPECT_FALSE(numbers.HasSubscribers());
}

TEST(ConnectionBag, DisconnectsWhenDestroyed) {
    base::Event<> event;
    {
        base::ConnectionBag bag;
        bag.Listen(event, [] {});
        EXPECT_TRUE(event.HasSubscribers());
    }
    EXPECT_FALSE(event.HasSubscribers());
}

// A connection that records its end; `Padding` makes it too big to be held in place.
template <std::size_t Padding>
struct RecordedConnection {
    RecordedConnection(std::vector<int>& log, int id) : log(&log), id(id) {}
    // The source gives up its log pointer, so however often a connection is moved, only its last
    // holder records the id; an id logged twice would mean it ended twice.
    RecordedConnection(RecordedConnection&& other) noexcept : log(std::exchange(other.log, nullptr)), id(other.id) {}
    ~RecordedConnection() {
        if (log != nullptr) log->push_back(id);
    }
    std::vector<int>* log;
    int id;
    std::array<char, Padding> padding{};
};

TEST(ConnectionBag, EndsEveryKeptConnectionOnceNewestFirst) {
    std::vector<int> ended;
    {
        base::ConnectionBag bag;
        for (int id = 0; id < 20; ++id) {
            if (id % 2 == 0)
                bag.Keep(RecordedConnection<1>(ended, id));
            else
                bag.Keep(RecordedConnection<100>(ended, id));
        }
        EXPECT_TRUE(ended.empty()) << "growing the bag ends nothing";
        bag.Clear();
        // Added after Clear to show that a cleared bag can be used again; the bag's destructor
        // ends it, so 20 comes after 19 down to 0.
        bag.Keep(RecordedConnection<1>(ended, 20));
    }
    std::vector<int> expected;
    for (int id = 19; id >= 0; --id) expected.push_back(id);
    expected.push_back(20);
    EXPECT_EQ(ended, expected);
}

TEST(ConnectionBag, OutlivesTheEventsItListensTo) {
    base::ConnectionBag bag;
    base::Event<int> kept;
    int heard = 0;
    {
        base::Event<int> gone;
        // Still in the bag when its event dies at the end of this block, so the later Clear meets
        // one dead and one live event.
        bag.Listen(gone, [&](int) { ++heard; });
        bag.Listen(kept, [&](int value) { heard += value; });
    }
    kept.Raise(5);
    EXPECT_EQ(heard, 5);
    bag.Clear();
    EXPECT_FALSE(kept.HasSubscribers());
}

TEST(ConnectionBag, BagsMadeOneAfterAnotherEachHoldTheirConnections) {
    // Each bag may take the room of the one dropped before it, whether it
    // needs more or less.
    base::Event<int> event;
    for (const std::size_t count : {8u, 40u, 4u, 40u, 41u, 1u}) {
        int heard = 0;
        {
            base::ConnectionBag bag;
            // Half the count (20 for 40, 0 for 1), so the bag is also filled past what was
            // reserved.
            bag.Reserve(count / 2);
            for (std::size_t i = 0; i < count; ++i) bag.Listen(event, [&heard](int value) { heard += value; });
            event.Raise(1);
            EXPECT_EQ(bag.Size(), count);
        }
        EXPECT_EQ(heard, static_cast<int>(count));
        EXPECT_FALSE(event.HasSubscribers()) << count;
    }
}

} // namespace
