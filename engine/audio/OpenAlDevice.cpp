/*
 * Opens an OpenAL device with a context and places both under one shared owner, whose destructor
 * takes them down in reverse order.
 */
#include "engine/audio/OpenAlDevice.h"

#include <AL/alc.h>

#include <utility>

namespace engine {

std::shared_ptr<OpenAlDevice> OpenAlDevice::Open(const std::string& deviceName) {
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (device == nullptr) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    // A context can exist and still fail to become current, so it is destroyed before its device
    // closes.
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    return std::shared_ptr<OpenAlDevice>(new OpenAlDevice(device, context, name != nullptr ? name : ""));
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, ALCcontext* context, std::string name)
    : device_(device), context_(context), name_(std::move(name)) {}

OpenAlDevice::~OpenAlDevice() {
    // A later device may have made its own context current, and that one is left alone.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

} // namespace engine
