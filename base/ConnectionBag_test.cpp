#include "base/ConnectionBag.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace
