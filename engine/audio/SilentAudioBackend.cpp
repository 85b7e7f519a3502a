/*
 * Creates a separate silent voice on each call, with no state shared.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/SilentAudioVoice.h"

namespace engine {

std::unique_ptr<AudioVoice> SilentAudioBackend::CreateVoice() { return std::make_unique<SilentAudioVoice>(); }

} // namespace engine
