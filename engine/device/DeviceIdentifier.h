#pragma once
// A stable identifier of this installation: 32 hexadecimal digits drawn once
// from the secure random source and kept in the data folder ("device-id",
// readable only by its user). Nothing of the machine itself is revealed.
// The identifier is settled when the object is made and stays the same for
// its life, even when the folder cannot keep it.

#include "engine/storage/DataFolder.h"

#include <string>

namespace engine {

class DeviceIdentifier {
public:
    static constexpr const char* kFileName = "device-id";

    // Reads the kept identifier; a missing, malformed or unreadable one is
    // replaced by a new one, written back when the folder allows it.
    explicit DeviceIdentifier(const DataFolder& folder);

    const std::string& Get() const { return identifier_; }

private:
    std::string identifier_;
};

} // namespace engine
