#pragma once
// The error thrown when a sound file cannot be read: it names the file and the
// reason, so a missing or damaged clip is reported instead of played as noise.

#include <stdexcept>
#include <string>

namespace engine {

class AudioClipError : public std::runtime_error {
public:
    explicit AudioClipError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine
