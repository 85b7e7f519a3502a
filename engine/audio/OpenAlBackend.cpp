/*
 * Opens an OpenAL device and makes voices on it, falling back to silence at two levels: a silent
 * backend when no device opens, a silent voice when one cannot be made. Callers therefore need no
 * special case for missing sound.
 */
#include "engine/audio/OpenAlBackend.h"

#include "engine/audio/OpenAlDevice.h"
#include "engine/audio/OpenAlVoice.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SilentAudioVoice.h"
#include "engine/log/Log.h"

#include <stdexcept>
#include <utility>

namespace engine {

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(const std::string& deviceName) {
    std::shared_ptr<OpenAlDevice> device = OpenAlDevice::Open(deviceName);
    if (device == nullptr) return nullptr;
    // The constructor is private, which std::make_unique cannot call.
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(device)));
}

std::unique_ptr<AudioBackend> OpenAlBackend::OpenOrSilent(const std::string& deviceName) {
    if (std::unique_ptr<OpenAlBackend> backend = Open(deviceName)) return backend;
    Log::Warning("No sound device could be opened: the game runs without sound");
    return std::make_unique<SilentAudioBackend>();
}

OpenAlBackend::OpenAlBackend(std::shared_ptr<OpenAlDevice> device) : device_(std::move(device)) {}

std::unique_ptr<AudioVoice> OpenAlBackend::CreateVoice() {
    // Catches std::runtime_error per voice, so one failure silences one sound and leaves the
    // others playing. Other exceptions pass through.
    try {
        return std::make_unique<OpenAlVoice>(device_);
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string(error.what()) + ": a sound stays silent");
        return std::make_unique<SilentAudioVoice>();
    }
}

const std::string& OpenAlBackend::DeviceName() const { return device_->Name(); }

} // namespace engine
