#pragma once
// Sound through OpenAL Soft. OpenOrSilent is how the game gets its backend: the
// default device when one opens, otherwise a silent backend (with a warning).

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string>

namespace engine {

class OpenAlDevice;

class OpenAlBackend : public AudioBackend {
public:
    // The named device (the system default when empty), or nullptr when it does
    // not open.
    static std::unique_ptr<OpenAlBackend> Open(const std::string& deviceName = {});
    static std::unique_ptr<AudioBackend> OpenOrSilent(const std::string& deviceName = {});

    // A silent voice, with a warning, once the device has no source left.
    std::unique_ptr<AudioVoice> CreateVoice() override;
    const std::string& DeviceName() const;

private:
    explicit OpenAlBackend(std::shared_ptr<OpenAlDevice> device);
    std::shared_ptr<OpenAlDevice> device_;
};

} // namespace engine
