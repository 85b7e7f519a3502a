#include "core/SeededRandom.h"

#include <cmath>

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
  const std::uint64_t low = SplitMix(counter);
  const std::uint64_t high = SplitMix(counter);
  state = {static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32), static_cast<std::uint32_t>(high),
           static_cast<std::uint32_t>(high >> 32)};
}

std::uint32_t SeededRandom::Redrawn(std::uint64_t product, std::uint64_t count) {
  const std::uint64_t rejected = ((std::uint64_t{1} << 32) - count) % count;
  while ((product & 0xffffffffu) < rejected) product = std::uint64_t{Next()} * count;
  return static_cast<std::uint32_t>(product >> 32);
}

float SeededRandom::Range(float a, float b) {
  if (!(b > a)) return a;
  return AtStep(a, b, Below(kFloatSteps + 1));
}

float SeededRandom::AtStep(float a, float b, std::uint32_t step) {
  // lerp is exact at both ends and never leaves [a, b] for a fraction in [0, 1].
  return std::lerp(a, b, static_cast<float>(step) / static_cast<float>(kFloatSteps));
}
