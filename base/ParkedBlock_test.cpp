#include "base/ParkedBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <new>

namespace {

// Each test parks under its own owner, so no block waits from another test.
template <int>
struct Owner {};

// A block of `bytes` from the heap, as a room any owner can take back.
template <typename Parked>
typename Parked::Room Allocated(std::size_t bytes) {
    return {::operator new(bytes), bytes};
}

TEST(ParkedBlock, ADroppedBlockWaitsForTheNextUserThatNeedsNoMoreRoom) {
    using Parked = base::ParkedBlock<Owner<0>>;
    const auto dropped = Allocated<Parked>(64);
    Parked::Drop(dropped);
    EXPECT_EQ(Parked::Take(65).block, nullptr);
    const auto taken = Parked::Take(32);
    EXPECT_EQ(taken.block, dropped.block);
    EXPECT_EQ(taken.bytes, 64u);
    EXPECT_EQ(Parked::Take(1).block, nullptr) << "the block was handed out once";
    Parked::Drop(taken);
}

TEST(ParkedBlock, TheBiggerOfTheWaitingAndTheDroppedBlockWaits) {
    struct Case {
        std::size_t first, second;
    };
    for (const Case order : {Case{64, 128}, Case{128, 64}, Case{96, 96}}) {
        using Parked = base::ParkedBlock<Owner<1>>;
        Parked::Drop(Allocated<Parked>(order.first));
        Parked::Drop(Allocated<Parked>(order.second));
        const auto taken = Parked::Take(1);
        EXPECT_EQ(taken.bytes, std::max(order.first, order.second)) << order.first << " then " << order.second;
        EXPECT_EQ(Parked::Take(1).block, nullptr);
        Parked::Drop(taken);
        ::operator delete(Parked::Take(1).block);
    }
}

} // namespace
