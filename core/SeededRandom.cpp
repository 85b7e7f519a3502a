#include "core/SeededRandom.h"

std::int32_t SeededRandom::Range(std::int32_t a, std::int32_t b) {
  if (b <= a) return a;
  return std::uniform_int_distribution<std::int32_t>(a, b - 1)(engine_);
}

float SeededRandom::Range(float a, float b) {
  if (!(b > a)) return a;
  // uniform_real_distribution excludes b; draw over the closed range by steps of 2^-24.
  constexpr std::uint32_t kSteps = 1u << 24;
  std::uint32_t step = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(engine_);
  return a + (b - a) * (static_cast<float>(step) / static_cast<float>(kSteps));
}
