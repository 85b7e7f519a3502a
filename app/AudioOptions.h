#pragma once
// How one sound entry plays: its own volume and pitch (multiplied by the
// master and channel settings), looping, whether it starts when its scene
// switches it on, and its priority (0 first, 256 last).

namespace app {

struct AudioOptions {
    AudioOptions() = default;
    AudioOptions(float volume, bool loop, bool playOnAwake, float pitch, int priority)
        : volume(volume), loop(loop), playOnAwake(playOnAwake), pitch(pitch), priority(priority) {}

    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    float pitch = 1;
    int priority = 128;
};

} // namespace app
