/*
 * Pins down what an event promises when its list changes, above all from inside a raise.
 * Subscribers write to counters or a list of strings, and the tests compare these with the exact
 * calls expected. A change during a raise goes to a new list while the raise walks its old one, so
 * the cases cover removal, addition, clearing, nesting and destruction of the event at that
 * moment. Some mistakes would show only as use of freed memory, which needs a run under ASan.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(Event, CallsSubscribersInSubscriptionOrder) {
    base::Event<int> event;
    std::vector<std::string> calls;
    int a = 0, b = 0;
    event.Subscribe(&a, [&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto connection = event.Connect([&](int v) { calls.push_back("c" + std::to_string(v)); });
    event.Subscribe(&b, [&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "c7", "b7"}));
}

TEST(Event, RaiseRunsOverTheSnapshotTakenAtItsStart) {
    base::Event<> event;
    int first = 0, late = 0;
    int owner = 0;
    event.Subscribe(&owner, [&] {
        ++first;
        // Removes the callable that is now running. The raise still holds the old list, so its
        // captures stay valid for the next line, and both changes go to copies of that list.
        event.Unsubscribe(&owner);
        event.Subscribe(&late, [&] { ++late; });
    });
    event.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 0) << "a subscriber added during a raise waits for the next raise";
    event.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 1);
}

// Small callables are held in place, others (here one capturing a shared
// pointer and a string) on the heap; both kinds run, keep their state and are
// freed when disconnected, also from inside a raise.
TEST(Event, HoldsAnyCallableAndFreesItWhenDisconnected) {
    using Numbered = base::Event<int, const std::string&>;
    Numbered event;
    std::vector<std::string> calls;
    auto token = std::make_shared<int>(0);
    Numbered::Connection large;
    auto small = event.Connect([&](int v, const std::string& s) {
        calls.push_back("small" + std::to_string(v) + s);
        // Runs before `large` in the third raise, so that raise finds the id gone from the current
        // list and skips it: no "large3c" is expected.
        if (v == 3) large.Reset();
    });
    large = event.Connect([&calls, token, name = std::string("large")](int v, const std::string& s) {
        calls.push_back(name + std::to_string(v) + s);
    });
    auto counter = event.Connect([&calls, n = 0](int, const std::string&) mutable { calls.push_back("n" + std::to_string(++n)); });
    Numbered::Callback callback = [&](int v, const std::string&) { calls.push_back("cb" + std::to_string(v)); };
    // Passed as an lvalue, so the event keeps its own copy; a std::function is not trivially
    // copyable and therefore goes on the heap.
    auto wrapped = event.Connect(callback);
    event.Raise(1, "a");
    event.Raise(2, "b");
    // One count is the test's own pointer, the other the single stored callable.
    EXPECT_EQ(token.use_count(), 2);
    event.Raise(3, "c");
    EXPECT_EQ(token.use_count(), 1) << "a disconnected callable is freed";
    EXPECT_EQ(calls, (std::vector<std::string>{"small1a", "large1a", "n1", "cb1", "small2b", "large2b", "n2", "cb2",
                                               "small3c", "n3", "cb3"}));
}

TEST(Event, ConnectionDisconnectsWhenDestroyedAndOutlivesTheEvent) {
    int calls = 0;
    base::Event<>::Connection survivor;
    {
        base::Event<> event;
        {
            auto scoped = event.Connect([&] { ++calls; });
            EXPECT_TRUE(scoped.Connected());
            event.Raise();
        }
        event.Raise();
        EXPECT_FALSE(event.HasSubscribers());
        survivor = event.Connect([&] { ++calls; });
    }
    EXPECT_EQ(calls, 1);
    // The survivor still has its id, but its weak pointer to the event's state has expired, which
    // is enough to answer false.
    EXPECT_FALSE(survivor.Connected());
    survivor.Reset(); // the event is gone: nothing to touch
}

TEST(Event, OwnerIdentityAnswersIsSubscribedAndClearDropsAll) {
    base::Event<const std::string&> event;
    int owner = 0, other = 0;
    event.Subscribe(&owner, [](const std::string&) {});
    EXPECT_TRUE(event.IsSubscribed(&owner));
    EXPECT_FALSE(event.IsSubscribed(&other));
    EXPECT_FALSE(event.IsSubscribed(nullptr)) << "anonymous connections have no identity";
    auto connection = event.Connect([](const std::string&) {});
    EXPECT_EQ(event.SubscriberCount(), 2u);
    event.Clear();
    EXPECT_FALSE(event.HasSubscribers());
    // The state is alive here, unlike after the event's death; the answer is false because the id
    // is no longer listed.
    EXPECT_FALSE(connection.Connected());
}

// A subscriber that destroys another subscriber's owner mid-raise: the owner's
// callback must not run on freed memory (ASan reports it if it does).
TEST(Event, RaiseSkipsSubscribersDisconnectedEarlierInTheSameRaise) {
    struct Listener {
        // The callback captures `this`, so a Listener must stay at one address while connected;
        // the unique_ptr below ensures that.
        explicit Listener(base::Event<>& event, int& calls)
            : calls(calls), connection(event.Connect([this] { ++this->calls; })) {}
        int& calls;
        base::Event<>::Connection connection;
    };
    base::Event<> event;
    int calls = 0;
    std::unique_ptr<Listener> victim;
    // Connected before the victim exists, so that it is called first; in the other order the
    // victim would already have counted a call.
    auto killer = event.Connect([&] { victim.reset(); });
    victim = std::make_unique<Listener>(event, calls);
    event.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

// A sole subscriber that changes the list or destroys the event from inside
// the raise still runs to its end on its own state (ASan reports it if the
// raise freed it meanwhile).
TEST(Event, ASoleSubscriberMayChangeTheListOrDestroyTheEventWhileItRuns) {
    using Changer = void (*)(std::unique_ptr<base::Event<>>&, const int* owner);
    struct Case {
        const char* change;
        Changer run;
        std::size_t subscribersAfter;
    };
    const Case cases[] = {
        {"unsubscribes itself", [](std::unique_ptr<base::Event<>>& e, const int* owner) { e->Unsubscribe(owner); }, 0},
        {"clears the event", [](std::unique_ptr<base::Event<>>& e, const int*) { e->Clear(); }, 0},
        {"subscribes another", [](std::unique_ptr<base::Event<>>& e, const int*) { e->Subscribe(nullptr, [] {}); }, 2},
        {"destroys the event", [](std::unique_ptr<base::Event<>>& e, const int*) { e.reset(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        auto event = std::make_unique<base::Event<>>();
        const int owner = 0;
        std::string trail;
        event->Subscribe(&owner, [&, run = c.run, name = std::string("sole subscriber")] {
            run(event, &owner);
            // Reads a capture after the change, so it fails under ASan if the change freed the
            // running callable.
            trail = name;
        });
        event->Raise();
        EXPECT_EQ(trail, "sole subscriber");
        // The destroying case leaves `event` null, because `run` gets the pointer by reference; it
        // counts as 0.
        EXPECT_EQ(event ? event->SubscriberCount() : 0u, c.subscribersAfter);
    }
}

TEST(Event, RaiseStopsCallingClearedSubscribersAndSurvivesTheEventsDestruction) {
    auto event = std::make_unique<base::Event<>>();
    int after = 0;
    // Destroying the event marks its state dead, and the raise returns before the second entry.
    event->Subscribe(nullptr, [&] { event.reset(); });
    event->Subscribe(nullptr, [&] { ++after; });
    event->Raise();
    EXPECT_EQ(after, 0) << "the event died, and its subscribers with it";

    base::Event<> cleared;
    int calls = 0;
    // Here the event stays alive, so the raise goes on but skips each entry that is no longer
    // listed.
    cleared.Subscribe(nullptr, [&] { cleared.Clear(); });
    cleared.Subscribe(nullptr, [&] { ++calls; });
    cleared.Raise();
    EXPECT_EQ(calls, 0);
}

// The inner raise changes the list; the outer one still runs over its own
// snapshot (freed only once the outermost raise ends: ASan reports it if not).
TEST(Event, NestedRaisesKeepTheirSnapshotsUntilTheOutermostEnds) {
    base::Event<int> event;
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0;
    auto note = [&](const char* who, int depth) { calls.push_back(who + std::to_string(depth)); };
    event.Subscribe(&a, [&](int depth) {
        note("a", depth);
        if (depth == 0) event.Raise(1);
    });
    event.Subscribe(&b, [&](int depth) {
        note("b", depth);
        if (depth != 1) return;
        // The outer raise is still inside "a" at this point. When it resumes, its snapshot is a, b
        // while the current list is a, c: b is skipped as removed, and c is not in the snapshot.
        event.Unsubscribe(&b);
        event.Subscribe(&c, [&](int d) { note("c", d); });
    });
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "b1"}))
        << "removed inside the inner raise: not called by the outer one; added: called by neither";
    calls.clear();
    event.Raise(0);
    // Now both raises start from a, c: the outer calls a, whose inner raise runs a and c at depth
    // 1, and then the outer reaches c at depth 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "a1", "c1", "c0"}));
    EXPECT_EQ(event.SubscriberCount(), 2u);
}

TEST(Event, AnEventDestroyedInsideANestedRaiseStopsEveryRaise) {
    auto event = std::make_unique<base::Event<int>>();
    int after = 0;
    event->Subscribe(nullptr, [&](int depth) {
        // The inner raise destroys the event while the outer one is still running. Both work on
        // the state rather than the event object, see it marked dead and stop; the state is freed
        // when the outer raise ends.
        if (depth == 0)
            event->Raise(1);
        else
            event.reset();
    });
    event->Subscribe(nullptr, [&](int) { ++after; });
    event->Raise(0);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(after, 0);
}

} // namespace
