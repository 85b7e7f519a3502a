#pragma once
// The backend used when no sound device opens: every voice is silent, so the
// game runs unchanged without sound.

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    std::unique_ptr<AudioVoice> CreateVoice() override;
};

} // namespace engine
