#pragma once
// A voice that never sounds: it keeps its gain and pitch and never plays. Used
// when no sound device opens or the device has no voice left.

#include "engine/audio/AudioVoice.h"

namespace engine {

class SilentAudioVoice : public AudioVoice {
public:
    void SetClip(std::shared_ptr<const AudioClip> clip) override;
    void SetGain(float gain) override;
    void SetPitch(float pitch) override;
    void SetLooping(bool looping) override;
    void Play() override {}
    void Pause() override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    float PlaybackSeconds() const override { return 0; }
    float Gain() const override { return gain_; }
    float Pitch() const override { return pitch_; }
    bool IsLooping() const override { return looping_; }

private:
    float gain_ = 1;
    float pitch_ = 1;
    bool looping_ = false;
};

} // namespace engine
