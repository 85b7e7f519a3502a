/*
 * Plays one clip at a time through an OpenAL source that lives as long as the voice. SetClip
 * copies the samples into a buffer the voice owns, and the play controls and queries then act on
 * the source. Gain, pitch and looping are stored in the source itself, so they carry over from
 * clip to clip. A buffer_ of 0 means there is nothing to play.
 */
#include "engine/audio/OpenAlVoice.h"

#include "engine/audio/OpenAlDevice.h"
#include "engine/log/Log.h"

#include <AL/al.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

OpenAlVoice::OpenAlVoice(std::shared_ptr<OpenAlDevice> device) : device_(std::move(device)) {
    // Clears any older error, so that the check below answers for alGenSources alone.
    alGetError();
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) throw std::runtime_error("The sound device has no source left");
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0, 0, 0);
}

OpenAlVoice::~OpenAlVoice() {
    alSourceStop(source_);
    // A buffer still attached to a source cannot be deleted, so it is detached first. The device_
    // member is released after this body, which keeps the context alive for these calls.
    alSourcei(source_, AL_BUFFER, 0);
    ReleaseBuffer();
    alDeleteSources(1, &source_);
}

void OpenAlVoice::ReleaseBuffer() {
    if (buffer_ != 0) alDeleteBuffers(1, &buffer_);
    buffer_ = 0;
}

void OpenAlVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    ReleaseBuffer();
    if (clip == nullptr) return;

    alGetError();
    alGenBuffers(1, &buffer_);
    const auto& samples = clip->Samples();
    // The size is in bytes: 100 samples of 16 bits make 200. Any channel count other than 2 is
    // passed as mono.
    alBufferData(buffer_, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip->SampleRate());
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
    // One check covers the three calls above; on an error the voice ends up without a clip, as
    // after SetClip(nullptr).
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        Log::Error("Sound \"" + clip->Name() + "\" was refused by the sound device: " + alGetString(error));
        alSourcei(source_, AL_BUFFER, 0);
        ReleaseBuffer();
    }
}

void OpenAlVoice::SetGain(float gain) { alSourcef(source_, AL_GAIN, std::max(gain, 0.0f)); }
void OpenAlVoice::SetPitch(float pitch) { alSourcef(source_, AL_PITCH, std::max(pitch, 0.0f)); }
void OpenAlVoice::SetLooping(bool looping) { alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE); }

void OpenAlVoice::Play() {
    if (buffer_ != 0) alSourcePlay(source_);
}
void OpenAlVoice::Pause() { alSourcePause(source_); }
void OpenAlVoice::Stop() { alSourceStop(source_); }

bool OpenAlVoice::IsPlaying() const {
    ALint state = AL_STOPPED;
    // A paused source reports its own state, so it does not count as playing.
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float OpenAlVoice::PlaybackSeconds() const {
    ALfloat seconds = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

float OpenAlVoice::Gain() const {
    ALfloat gain = 0;
    alGetSourcef(source_, AL_GAIN, &gain);
    return gain;
}

float OpenAlVoice::Pitch() const {
    ALfloat pitch = 0;
    alGetSourcef(source_, AL_PITCH, &pitch);
    return pitch;
}

bool OpenAlVoice::IsLooping() const {
    ALint looping = AL_FALSE;
    alGetSourcei(source_, AL_LOOPING, &looping);
    return looping == AL_TRUE;
}

} // namespace engine
