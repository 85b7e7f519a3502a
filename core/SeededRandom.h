// The default random source: xoshiro128++ started from a seed through
// splitmix64, so that one seed repeats a whole match. Whole numbers come from
// a multiply and shift that redraws the few products that would favour some
// results (unbiased); floats from 2^24 + 1 evenly spaced steps over [a, b].
// The draws are inline: a die throw costs a generator step and a multiply.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "core/RandomSource.h"

class SeededRandom final : public RandomSource {
 public:
  // The steps of a float draw from a to b.
  static constexpr std::uint32_t kFloatSteps = 1u << 24;

  explicit SeededRandom(std::uint32_t seed);

  std::int32_t Range(std::int32_t a, std::int32_t b) override {
    if (b <= a) return a;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) +
                                     Below(static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a)));
  }
  float Range(float a, float b) override;
  // A whole number in [low, high], both bounds included; low when high < low.
  [[gnu::always_inline]] std::int32_t Between(std::int32_t low, std::int32_t high) {
    if (high < low) return low;
    // The whole 32-bit range takes every next word as it is (count 2^32).
    const std::uint64_t count = std::uint64_t{static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low)} + 1;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(low) + Below(count));
  }
  // Two draws of Between(low, high) in a row, the same numbers, with the
  // state written once when neither needs a redraw.
  [[gnu::always_inline]] std::array<std::int32_t, 2> BetweenTwice(std::int32_t low, std::int32_t high) {
    if (high < low) return {low, low};
    const std::uint64_t count = std::uint64_t{static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low)} + 1;
    State ahead = state;
    const std::uint64_t first = std::uint64_t{Step(ahead)} * count;
    const std::uint64_t second = std::uint64_t{Step(ahead)} * count;
    if ((first & 0xffffffffu) < count || (second & 0xffffffffu) < count) [[unlikely]]
      return {Between(low, high), Between(low, high)};
    state = ahead;
    return {static_cast<std::int32_t>(static_cast<std::uint32_t>(low) + static_cast<std::uint32_t>(first >> 32)),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(low) + static_cast<std::uint32_t>(second >> 32))};
  }

  // The float `step` of kFloatSteps steps from a to b (a < b): a at 0, b at
  // kFloatSteps, never outside [a, b].
  static float AtStep(float a, float b, std::uint32_t step);

 private:
  struct State {
    std::uint32_t s0, s1, s2, s3;
  };

  // The next 32 random bits.
  [[gnu::always_inline]] std::uint32_t Next() { return Step(state); }
  // Moves `at` one step on and returns the 32 random bits of that step.
  [[gnu::always_inline]] static std::uint32_t Step(State& at) {
    std::uint32_t s0 = at.s0, s1 = at.s1, s2 = at.s2, s3 = at.s3;
    const std::uint32_t result = std::rotl(s0 + s3, 7) + s0;
    const std::uint32_t shifted = s1 << 9;
    s2 ^= s0;
    s3 ^= s1;
    s1 ^= s2;
    s0 ^= s3;
    s2 ^= shifted;
    s3 = std::rotl(s3, 11);
    at = {s0, s1, s2, s3};
    return result;
  }
  // A whole number in [0, count), 0 < count <= 2^32.
  [[gnu::always_inline]] std::uint32_t Below(std::uint64_t count) {
    const std::uint64_t product = std::uint64_t{Next()} * count;
    if ((product & 0xffffffffu) < count) [[unlikely]]
      return Redrawn(product, count);
    return static_cast<std::uint32_t>(product >> 32);
  }
  // Below's answer for a first product whose low word is under count: the
  // products whose low word is under 2^32 mod count would favour some results.
  [[gnu::noinline]] std::uint32_t Redrawn(std::uint64_t product, std::uint64_t count);

  State state;
};
