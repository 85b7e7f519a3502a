#pragma once
// The test sink: its voices make no sound and keep, in a record the backend
// holds, everything they were told. A playing voice plays until it is stopped or
// a test calls Finish (the clip's end).

#include "engine/audio/AudioBackend.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class VoiceState { Stopped, Playing, Paused };

struct VoiceRecord {
    std::shared_ptr<const AudioClip> clip;
    float gain = 1;
    float pitch = 1;
    bool looping = false;
    VoiceState state = VoiceState::Stopped;
    int starts = 0;   // plays from the beginning, restarts included
    int resumes = 0;  // plays that continued a paused voice
    bool destroyed = false;
};

class RecordingAudioBackend : public AudioBackend {
public:
    std::unique_ptr<AudioVoice> CreateVoice() override;

    // Every voice created, in creation order, destroyed ones included.
    std::size_t VoiceCount() const { return records_.size(); }
    const VoiceRecord& Voice(std::size_t index) const { return *records_.at(index); }
    // The newest live voice holding the clip with that name, or nullptr.
    const VoiceRecord* FindByClip(std::string_view clipName) const;
    // The clip of a playing voice reaches its end (a looping voice goes on).
    void Finish(std::size_t index);

private:
    std::vector<std::shared_ptr<VoiceRecord>> records_;
};

} // namespace engine
