/*
 * Keeps a sound's settings on the component and passes each change to its backend voice, which
 * does the playing.
 */
#include "engine/audio/AudioSource.h"

#include <utility>

namespace engine {

AudioSource::AudioSource(AudioBackend& backend) : voice_(backend.CreateVoice()) {}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    clip_ = std::move(clip);
    voice_->SetClip(clip_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    voice_->SetPitch(pitch);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    voice_->SetLooping(loop);
}

void AudioSource::SetMute(bool muted) {
    muted_ = muted;
    ApplyGain();
}

// Mute sends gain 0 and leaves volume_ alone, so a volume of 0.5 set while muted is heard after
// unmuting.
void AudioSource::ApplyGain() { voice_->SetGain(muted_ ? 0.0f : volume_); }

void AudioSource::Play() {
    // Pause and Stop need no such check, as they never start a sound.
    if (IsActiveAndEnabled()) voice_->Play();
}

void AudioSource::Pause() { voice_->Pause(); }
void AudioSource::Stop() { voice_->Stop(); }
bool AudioSource::IsPlaying() const { return voice_->IsPlaying(); }
float AudioSource::GetTime() const { return voice_->PlaybackSeconds(); }

void AudioSource::OnDisable() { voice_->Stop(); }

} // namespace engine
