#pragma once
// The die's knock: when a die touches something or a face marker meets
// something, and only while the sound-effects setting is on, the "Die"
// effect plays at a random pitch in [0.7, 1] and volume in [0.5, 1].

#include "engine/runtime/Random.h"

namespace match {

class DieSound {
public:
    static constexpr float kMinPitch = 0.7f;
    static constexpr float kMaxPitch = 1.0f;
    static constexpr float kMinVolume = 0.5f;
    static constexpr float kMaxVolume = 1.0f;

    // Draws from `random` only when it plays.
    static void Play(engine::Random& random);
};

} // namespace match
