#pragma once
// The runtime's random source seen as the rules engine's: the console draws
// its dice and the roulette from it, so the application's seed repeats a
// session.

#include "core/RandomSource.h"
#include "engine/runtime/Random.h"

namespace console {

class RuntimeRandomSource : public RandomSource {
public:
    // Not owned.
    explicit RuntimeRandomSource(engine::Random& random) : random_(random) {}

    std::int32_t Range(std::int32_t a, std::int32_t b) override { return random_.Range(a, b); }
    float Range(float a, float b) override { return random_.Range(a, b); }

private:
    engine::Random& random_;
};

} // namespace console
