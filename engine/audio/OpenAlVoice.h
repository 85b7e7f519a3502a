#pragma once
// A voice on an OpenAL source, non-positional (relative to the listener, at its
// place), with the clip in a buffer of its own.

#include "engine/audio/AudioVoice.h"

#include <memory>

namespace engine {

class OpenAlDevice;

class OpenAlVoice : public AudioVoice {
public:
    // Throws std::runtime_error when the device has no source left.
    explicit OpenAlVoice(std::shared_ptr<OpenAlDevice> device);
    ~OpenAlVoice() override;
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    void SetClip(std::shared_ptr<const AudioClip> clip) override;
    void SetGain(float gain) override;
    void SetPitch(float pitch) override;
    void SetLooping(bool looping) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() const override;
    float PlaybackSeconds() const override;
    float Gain() const override;
    float Pitch() const override;
    bool IsLooping() const override;

private:
    void ReleaseBuffer();

    std::shared_ptr<OpenAlDevice> device_;
    unsigned source_ = 0;
    unsigned buffer_ = 0;
};

} // namespace engine
