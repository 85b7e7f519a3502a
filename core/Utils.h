// Small helpers of the rules engine: the list shuffle used for the card decks
// and by the computer player, and money arithmetic that never overflows
// (wide intermediates, saturated to the 32-bit range).
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "core/RandomSource.h"

class Utils {
 public:
  static std::int32_t Clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
  }
  // Minus the amount; the lowest amount saturates instead of overflowing.
  static std::int32_t Negate(std::int32_t amount) { return Clamp32(-static_cast<std::int64_t>(amount)); }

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
