/*
 * Keeps gain, pitch and looping to be read back, while clips are dropped.
 */
#include "engine/audio/SilentAudioVoice.h"

#include <algorithm>

namespace engine {

void SilentAudioVoice::SetClip(std::shared_ptr<const AudioClip>) {}
// Negative values are stored as 0.
void SilentAudioVoice::SetGain(float gain) { gain_ = std::max(gain, 0.0f); }
void SilentAudioVoice::SetPitch(float pitch) { pitch_ = std::max(pitch, 0.0f); }
void SilentAudioVoice::SetLooping(bool looping) { looping_ = looping; }

} // namespace engine
