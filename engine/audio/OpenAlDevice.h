#pragma once
// An open OpenAL device with its context made current. Backend and voices share
// it, so the device closes only after the last voice is gone. One device at a
// time is expected: opening a second one makes its context the current one.

#include <memory>
#include <string>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class OpenAlDevice {
public:
    // The named device (the system default when empty), or nullptr when it does
    // not open.
    static std::shared_ptr<OpenAlDevice> Open(const std::string& deviceName);
    ~OpenAlDevice();
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    const std::string& Name() const { return name_; }

private:
    OpenAlDevice(ALCdevice_struct* device, ALCcontext_struct* context, std::string name);
    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    std::string name_;
};

} // namespace engine
