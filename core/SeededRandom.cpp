#include "core/SeededRandom.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

// splitmix64: one seed spread over 64 bits at a time.
std::uint64_t SplitMix(std::uint64_t& counter) {
  std::uint64_t z = (counter += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

}  // namespace

SeededRandom::SeededRandom(std::uint32_t seed) {
  // Two distinct splitmix64 outputs: the state is never all zero.
  std::uint64_t counter = seed;
  for (int i = 0; i < 4; i += 2) {
    const std::uint64_t bits = SplitMix(counter);
    state_[i] = static_cast<std::uint32_t>(bits);
    state_[i + 1] = static_cast<std::uint32_t>(bits >> 32);
  }
}

std::uint32_t SeededRandom::Next() {
  const std::uint32_t result = std::rotl(state_[0] + state_[3], 7) + state_[0];
  const std::uint32_t shifted = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= shifted;
  state_[3] = std::rotl(state_[3], 11);
  return result;
}

std::uint32_t SeededRandom::Below(std::uint32_t count) {
  std::uint64_t product = std::uint64_t{Next()} * count;
  if (static_cast<std::uint32_t>(product) < count) {
    // The low words below 2^32 mod count would favour some results.
    const std::uint32_t rejected = (0u - count) % count;
    while (static_cast<std::uint32_t>(product) < rejected) product = std::uint64_t{Next()} * count;
  }
  return static_cast<std::uint32_t>(product >> 32);
}

std::int32_t SeededRandom::Between(std::int32_t low, std::int32_t high) {
  if (high < low) return low;
  const std::uint32_t span = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low);
  const std::uint32_t offset = span == std::numeric_limits<std::uint32_t>::max() ? Next() : Below(span + 1);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(low) + offset);
}

std::int32_t SeededRandom::Range(std::int32_t a, std::int32_t b) { return b <= a ? a : Between(a, b - 1); }

float SeededRandom::Range(float a, float b) {
  if (!(b > a)) return a;
  return AtStep(a, b, Below(kFloatSteps + 1));
}

float SeededRandom::AtStep(float a, float b, std::uint32_t step) {
  // lerp is exact at both ends and never leaves [a, b] for a fraction in [0, 1].
  return std::lerp(a, b, static_cast<float>(step) / static_cast<float>(kFloatSteps));
}
