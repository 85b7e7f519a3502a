// Small helpers of the rules engine: the list shuffle used for the card decks
// and by the computer player, and a negation of money that never overflows.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/RandomSource.h"
#include "core/Saturate.h"

class Utils {
 public:
  // Minus the amount; the lowest amount saturates instead of overflowing.
  static std::int32_t Negate(std::int32_t amount) { return SaturateToInt32(-static_cast<std::int64_t>(amount)); }

  // For each index i, swaps element i with element j drawn from [i, n).
  template <typename T>
  static void ShuffleList(std::vector<T>& list, RandomSource& random) {
    const auto count = static_cast<std::int32_t>(list.size());
    for (std::int32_t i = 0; i < count; ++i) {
      std::int32_t j = random.Range(i, count);
      std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
  }
};
