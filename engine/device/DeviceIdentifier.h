#pragma once
// A stable identifier of this installation: 32 hexadecimal digits drawn once
// from the secure random source and kept in the data folder ("device-id",
// readable only by its user). Nothing of the machine itself is revealed.

#include "engine/storage/DataFolder.h"

#include <string>

namespace engine {

class DeviceIdentifier {
public:
    static constexpr const char* kFileName = "device-id";

    // The kept identifier; a missing or malformed one is replaced by a new one.
    static std::string Get(const DataFolder& folder);
};

} // namespace engine
