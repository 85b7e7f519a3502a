/*
 * Stands in for a real sound output by writing each call on a voice into a VoiceRecord.
 * CreateVoice makes the record and shares it between the backend's list and the voice, so a test
 * can read it at any time, even after the voice is gone. Time does not pass here: a playing voice
 * changes state only through its own calls or through Finish.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

class RecordingVoice : public AudioVoice {
public:
    explicit RecordingVoice(std::shared_ptr<VoiceRecord> record) : record_(std::move(record)) {}
    // The record stays in the backend's list; the flag only takes it out of FindByClip's results.
    ~RecordingVoice() override { record_->destroyed = true; }

    void SetClip(std::shared_ptr<const AudioClip> clip) override {
        // A new clip ends playback, so the next Play counts as a start even if the voice was
        // paused.
        record_->state = VoiceState::Stopped;
        record_->clip = std::move(clip);
    }
    void SetGain(float gain) override { record_->gain = std::max(gain, 0.0f); }
    void SetPitch(float pitch) override { record_->pitch = std::max(pitch, 0.0f); }
    void SetLooping(bool looping) override { record_->looping = looping; }

    void Play() override {
        if (record_->clip == nullptr) return;
        // Only a paused voice resumes; playing again while already playing counts as a restart.
        if (record_->state == VoiceState::Paused)
            ++record_->resumes;
        else
            ++record_->starts;
        record_->state = VoiceState::Playing;
    }
    void Pause() override {
        if (record_->state == VoiceState::Playing) record_->state = VoiceState::Paused;
    }
    void Stop() override { record_->state = VoiceState::Stopped; }

    bool IsPlaying() const override { return record_->state == VoiceState::Playing; }
    float PlaybackSeconds() const override { return 0; }
    float Gain() const override { return record_->gain; }
    float Pitch() const override { return record_->pitch; }
    bool IsLooping() const override { return record_->looping; }

private:
    std::shared_ptr<VoiceRecord> record_;
};

} // namespace

std::unique_ptr<AudioVoice> RecordingAudioBackend::CreateVoice() {
    records_.push_back(std::make_shared<VoiceRecord>());
    return std::make_unique<RecordingVoice>(records_.back());
}

const VoiceRecord* RecordingAudioBackend::FindByClip(std::string_view clipName) const {
    // Walks from the newest record back, so the latest of several voices with the same clip wins.
    for (auto record = records_.rbegin(); record != records_.rend(); ++record) {
        const VoiceRecord& voice = **record;
        if (!voice.destroyed && voice.clip != nullptr && voice.clip->Name() == clipName) return &voice;
    }
    return nullptr;
}

void RecordingAudioBackend::Finish(std::size_t index) {
    // An index past the last voice throws std::out_of_range.
    VoiceRecord& voice = *records_.at(index);
    if (voice.state == VoiceState::Playing && !voice.looping) voice.state = VoiceState::Stopped;
}

} // namespace engine
