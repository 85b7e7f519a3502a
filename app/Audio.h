#pragma once
// One sound entry of the audio manager: a name unique within its channel, its
// clip (none for a sound that could not be read: it stays silent), the scenes
// it belongs to (empty: every scene) and how it plays.

#include "app/AudioOptions.h"
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Audio {
    using Clip = std::shared_ptr<const engine::AudioClip>;

    Audio(std::string name, Clip clip) : name(std::move(name)), clip(std::move(clip)) {}
    Audio(std::string name, Clip clip, std::vector<std::string> scenesUsed)
        : name(std::move(name)), clip(std::move(clip)), scenesUsed(std::move(scenesUsed)) {}
    Audio(std::string name, Clip clip, std::vector<std::string> scenesUsed, AudioOptions audioOptions)
        : name(std::move(name)), clip(std::move(clip)), scenesUsed(std::move(scenesUsed)), audioOptions(audioOptions) {}

    std::string name;
    Clip clip;
    std::vector<std::string> scenesUsed;
    AudioOptions audioOptions;
};

} // namespace app
