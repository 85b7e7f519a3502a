#pragma once
// One playing channel of an audio backend: a clip with gain, pitch and looping.
// Play follows OpenAL's rule: it resumes a paused voice and restarts a playing
// or stopped one from the beginning.

#include "engine/audio/AudioClip.h"

#include <memory>

namespace engine {

class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    // A new clip stops the voice first.
    virtual void SetClip(std::shared_ptr<const AudioClip> clip) = 0;
    // Negative gains and pitches are taken as 0.
    virtual void SetGain(float gain) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetLooping(bool looping) = 0;

    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;

    virtual bool IsPlaying() const = 0;
    // Position in the clip in seconds; 0 when stopped.
    virtual float PlaybackSeconds() const = 0;
    // The settings as the backend holds them now.
    virtual float Gain() const = 0;
    virtual float Pitch() const = 0;
    virtual bool IsLooping() const = 0;
};

} // namespace engine
