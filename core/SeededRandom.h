// The default random source: a Mersenne twister started from a seed, so that
// one seed repeats a whole match.
#pragma once

#include <cstdint>
#include <random>

#include "core/RandomSource.h"

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

  std::int32_t Range(std::int32_t a, std::int32_t b) override;
  float Range(float a, float b) override;

 private:
  std::mt19937 engine_;
};
