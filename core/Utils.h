// Small helpers of the rules engine: the list shuffle used for the card decks
// and by the computer player.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "RandomSource.h"

class Utils {
 public:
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
