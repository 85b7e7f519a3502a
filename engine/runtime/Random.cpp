/*
 * Draws integers and floats either from queues of scripted values or from the generator. Each
 * Range overload looks at its own queue first, and a scripted draw leaves the generator untouched,
 * so the seeded sequence resumes where it stopped.
 */
#include "engine/runtime/Random.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

// Scripted values stay queued; only the generator restarts.
void Random::Seed(std::uint32_t seed) { generator_.seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns before the queue is looked at, so it uses up neither a scripted value
    // nor a generator draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    if (!ints_.empty()) {
        const int value = ints_.front();
        // The value is removed before the range check, so one that throws is gone and the next
        // draw sees its successor.
        ints_.pop_front();
        if (value < minInclusive || value >= maxExclusive)
            throw std::out_of_range("scripted integer " + std::to_string(value) + " is outside [" +
                                    std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")");
        return value;
    }
    // Rejection keeps every value equally likely (and the draws the same on
    // every standard library, unlike its distributions).
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t draws = std::uint64_t{1} << 32;
    // The largest multiple of span within the 2^32 possible draws. For a span of 6 that is
    // 4294967292, so the top four draws are rejected; keeping them would favour the results 0 to
    // 3.
    const std::uint64_t limit = draws - draws % span;
    std::uint64_t draw;
    do {
        draw = generator_();
    } while (draw >= limit);
    // The sum is formed in 64 bits, as the offset alone can exceed the range of int.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float low = std::min(minInclusive, maxInclusive);
    const float high = std::max(minInclusive, maxInclusive);
    if (!floats_.empty()) {
        const float value = floats_.front();
        floats_.pop_front();
        // Written as a negation so that NaN, which fails both comparisons, is refused too.
        if (!(value >= low && value <= high))
            throw std::out_of_range("scripted float " + std::to_string(value) + " is outside [" +
                                    std::to_string(minInclusive) + ", " + std::to_string(maxInclusive) + "]");
        return value;
    }
    // The divisor is the largest draw, so unit can reach exactly 1 and the upper bound can come
    // up.
    const double unit = static_cast<double>(generator_()) / 4294967295.0;
    const float value = static_cast<float>(minInclusive + (double(maxInclusive) - minInclusive) * unit);
    // Rounding to float could land just past a bound, and clamp needs its limits in ascending
    // order, hence low and high.
    return std::clamp(value, low, high);
}

void Random::ScriptInts(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }

void Random::ScriptFloats(std::initializer_list<float> values) { floats_.insert(floats_.end(), values); }

void Random::ClearScript() {
    ints_.clear();
    floats_.clear();
}

} // namespace engine
