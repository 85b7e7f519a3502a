#pragma once
// A sound source on a scene object: one clip with volume, pitch, loop,
// priority and mute, played through a voice of an audio backend. It sounds only
// while the component is enabled and its object is active in the hierarchy:
// Play does nothing otherwise, and switching either off stops it.

#include "engine/audio/AudioBackend.h"
#include "engine/runtime/Component.h"

#include <memory>

namespace engine {

class AudioSource : public Component {
public:
    static constexpr int kDefaultPriority = 128;

    explicit AudioSource(AudioBackend& backend);

    // A new clip stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& GetClip() const { return clip_; }
    float GetVolume() const { return volume_; }
    void SetVolume(float volume);
    float GetPitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool IsLooping() const { return loop_; }
    void SetLoop(bool loop);
    // Kept for the code that ranks sources (0 first, 256 last); the backends
    // give every source a voice of its own, so it changes nothing they do.
    int GetPriority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    // A muted source plays on at no volume; its volume is kept.
    bool IsMuted() const { return muted_; }
    void SetMute(bool muted);

    // Starts the clip from its beginning, or resumes it when paused.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip.
    float GetTime() const;

    // The backend's voice, for reading back what it was told.
    const AudioVoice& GetVoice() const { return *voice_; }

    void OnDisable() override;

private:
    void ApplyGain();

    std::unique_ptr<AudioVoice> voice_;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    int priority_ = kDefaultPriority;
    bool muted_ = false;
};

} // namespace engine
