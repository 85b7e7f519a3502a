#pragma once
// Where sound sources get their voices: OpenAL when a device opens, a silent
// backend when none does, a recording one in tests.

#include "engine/audio/AudioVoice.h"

#include <memory>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A voice keeps what it needs of the backend alive, so it may outlive it.
    virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
};

} // namespace engine
