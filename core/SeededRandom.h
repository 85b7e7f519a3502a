// The default random source: xoshiro128++ started from a seed through
// splitmix64, so that one seed repeats a whole match. Whole numbers come from
// a multiply and shift that redraws the few products that would favour some
// results (unbiased); floats from 2^24 + 1 evenly spaced steps over [a, b].
#pragma once

#include <cstdint>

#include "core/RandomSource.h"

class SeededRandom final : public RandomSource {
 public:
  // The steps of a float draw from a to b.
  static constexpr std::uint32_t kFloatSteps = 1u << 24;

  explicit SeededRandom(std::uint32_t seed);

  std::int32_t Range(std::int32_t a, std::int32_t b) override;
  float Range(float a, float b) override;
  // A whole number in [low, high], both bounds included; low when high < low.
  std::int32_t Between(std::int32_t low, std::int32_t high);

  // The float `step` of kFloatSteps steps from a to b (a < b): a at 0, b at
  // kFloatSteps, never outside [a, b].
  static float AtStep(float a, float b, std::uint32_t step);

 private:
  // The next 32 random bits.
  std::uint32_t Next();
  // A whole number in [0, count), count > 0.
  std::uint32_t Below(std::uint32_t count);

  std::uint32_t state_[4];
};
