// The one source of every random draw of a match (deck shuffles, the automatic
// auction's pick, the computer player's decisions). A match owns one and hands
// it out through Game::GetRandom(); nothing else draws randomness.
#pragma once

#include <cstdint>

class RandomSource {
 public:
  virtual ~RandomSource() = default;

  // A whole number in [a, b), upper bound excluded; a when b <= a.
  virtual std::int32_t Range(std::int32_t a, std::int32_t b) = 0;
  // A 32-bit float in [a, b], both bounds included.
  virtual float Range(float a, float b) = 0;
};
