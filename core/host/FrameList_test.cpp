// The frame's list: items handed over in order across growth, each released
// by whoever took it over; a throwing taker drops the rest and leaves the
// list usable; an item that fails to be built is not added.
#include "core/host/FrameList.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

// An item that holds a share of a token, so that its release shows; a
// negative value refuses to be built.
struct Item {
    Item(int value, std::shared_ptr<int> token) : value(value), token(std::move(token)) {
        if (value < 0) throw std::invalid_argument("negative item");
    }
    Item(Item&&) noexcept = default;
    int value;
    std::shared_ptr<int> token;
};

// Takes an item over: notes its value, then destroys it.
auto Noting(std::vector<int>& taken) {
    return [&taken](Item& item) {
        taken.push_back(item.value);
        std::destroy_at(&item);
    };
}

std::vector<int> Values(int count) {
    std::vector<int> values(static_cast<std::size_t>(count));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

TEST(FrameList, HandsTheItemsOverInOrderAcrossGrowth) {
    const auto token = std::make_shared<int>(0);
    FrameList<Item> list;
    for (int value = 0; value < 20; ++value) list.Emplace(value, token); // outgrows its first room
    std::vector<int> taken;
    std::vector<long> sharesWhileTaken;
    list.ConsumeEach([&](Item& item) {
        sharesWhileTaken.push_back(token.use_count());
        Noting(taken)(item);
    });
    EXPECT_EQ(taken, Values(20));
    std::vector<long> expected;
    for (long left = 20; left > 0; --left) expected.push_back(left + 1); // the items before were released
    EXPECT_EQ(sharesWhileTaken, expected);
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(token.use_count(), 1);
}

TEST(FrameList, AThrowingTakerDropsTheItemsNotHandedOverAndLeavesTheListUsable) {
    const auto token = std::make_shared<int>(0);
    FrameList<Item> list;
    for (int value = 0; value < 5; ++value) list.Emplace(value, token);
    std::vector<int> taken;
    EXPECT_THROW(list.ConsumeEach([&](Item& item) {
        if (item.value == 2) {
            std::destroy_at(&item);
            throw std::runtime_error("broken step");
        }
        Noting(taken)(item);
    }),
                 std::runtime_error);
    EXPECT_EQ(taken, Values(2));
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(token.use_count(), 1);

    list.Emplace(7, token);
    taken.clear();
    list.ConsumeEach(Noting(taken));
    EXPECT_EQ(taken, std::vector<int>{7});
}

TEST(FrameList, AnItemWhoseBuildingThrowsIsNotAdded) {
    const auto token = std::make_shared<int>(0);
    FrameList<Item> list;
    EXPECT_THROW(list.Emplace(-1, token), std::invalid_argument);
    EXPECT_TRUE(list.Empty());
    for (int value = 0; value < 8; ++value) list.Emplace(value, token); // fills the first room
    EXPECT_THROW(list.Emplace(-1, token), std::invalid_argument);       // after growing
    std::vector<int> taken;
    list.ConsumeEach(Noting(taken));
    EXPECT_EQ(taken, Values(8));
    EXPECT_EQ(token.use_count(), 1);
}

TEST(FrameList, ClearAndTheListsEndReleaseWhatWasNotTaken) {
    const auto token = std::make_shared<int>(0);
    {
        FrameList<Item> list;
        for (int value = 0; value < 3; ++value) list.Emplace(value, token);
        list.Clear();
        EXPECT_TRUE(list.Empty());
        EXPECT_EQ(token.use_count(), 1);
        for (int value = 0; value < 12; ++value) list.Emplace(value, token);
    }
    EXPECT_EQ(token.use_count(), 1);
}

} // namespace
