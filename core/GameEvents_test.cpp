/*
 * Checks that VisitEvents reaches each class-wide event exactly once under the right name, and
 * that UnSuscribeEventFromGame empties them all.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Game.h"

namespace {

// The events have different listener types, so their addresses are kept as const void* to be
// comparable in one list.
struct VisitedEvent {
    std::string name;
    const void* event;
};

std::vector<VisitedEvent> VisitAll() {
    std::vector<VisitedEvent> visited;
    Game::VisitEvents([&](const char* name, auto& event) { visited.push_back({name, &event}); });
    return visited;
}

TEST(GameEvents, TheVisitorVisitsEachOfThe57EventsOnceUnderItsOwnName) {
    const std::vector<VisitedEvent> visited = VisitAll();
    // An assertion that stops the test, because the cases below index up to 56.
    ASSERT_EQ(visited.size(), 57u);
    std::set<std::string> names;
    std::set<const void*> events;
    for (const VisitedEvent& each : visited) {
        EXPECT_TRUE(names.insert(each.name).second) << each.name << " visited twice";
        EXPECT_TRUE(events.insert(each.event).second) << each.name << " shares its event";
    }

    struct Case {
        std::size_t index;
        const char* name;
        const void* event;
    };
    // Samples from both ends and the middle pin the visiting order; an event inserted or moved
    // before one of them shifts its index.
    const Case cases[] = {
        {0, "onStartGame", &Game::onStartGame},
        {7, "onTileBought", &Game::onTileBought},
        {12, "onAuctionEnded", &Game::onAuctionEnded},
        {34, "onPlayerUnmortaged", &Game::onPlayerUnmortaged},
        {37, "onPlayerHasNegativeCash", &Game::onPlayerHasNegativeCash},
        {49, "onIaBuilt", &Game::onIaBuilt},
        {56, "onIaEndTurn", &Game::onIaEndTurn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(visited[c.index].name, c.name);
        EXPECT_EQ(visited[c.index].event, c.event);
    }
}

TEST(GameEvents, ClearingTheEventsLeavesEveryOneOfThemWithoutListeners) {
    // Drops listeners left by earlier tests on this thread, which would spoil the count of 1.
    Game::UnSuscribeEventFromGame();
    // Only its address matters, as the key of the subscription.
    const int owner = 0;
    Game::VisitEvents([&](const char*, auto& event) { event.Subscribe(&owner, [](auto&&...) {}); });
    Game::VisitEvents([](const char* name, auto& event) { EXPECT_EQ(event.SubscriberCount(), 1u) << name; });
    Game::UnSuscribeEventFromGame();
    Game::VisitEvents([](const char* name, auto& event) { EXPECT_FALSE(event.HasSubscribers()) << name; });
}

} // namespace
