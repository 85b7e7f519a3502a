#pragma once
// The random source: integers in [min, max) and floats in [min, max], from a
// seeded generator that gives the same draws for the same seed on every
// platform. Tests may script the next draws; scripted values are handed out
// first, in order, and must lie in the range asked for.

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : generator_(seed) {}

    void Seed(std::uint32_t seed);

    // An integer in [minInclusive, maxExclusive); minInclusive when the range
    // is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    // Queues values for the next integer or float draws. A scripted value
    // outside the range of the draw that takes it throws std::out_of_range.
    void ScriptInts(std::initializer_list<int> values);
    void ScriptFloats(std::initializer_list<float> values);
    bool HasScriptedDraws() const { return !ints_.empty() || !floats_.empty(); }
    void ClearScript();

private:
    std::mt19937 generator_;
    std::deque<int> ints_;
    std::deque<float> floats_;
};

} // namespace engine
