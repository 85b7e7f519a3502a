#include "engine/device/DeviceIdentifier.h"

#include "engine/crypto/SecureRandom.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileText.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace engine {
namespace {

constexpr std::size_t kRandomBytes = 16;

bool WellFormed(const std::string& identifier) {
    return identifier.size() == 2 * kRandomBytes &&
           std::all_of(identifier.begin(), identifier.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

std::string DeviceIdentifier::Get(const DataFolder& folder) {
    const std::filesystem::path file = folder.File(kFileName);
    if (std::optional<std::string> kept = ReadFileText(file)) {
        if (!kept->empty() && kept->back() == '\n') kept->pop_back();
        if (WellFormed(*kept)) return *kept;
        Log::Warning("The device identifier in " + file.string() + " is malformed; a new one replaces it");
    }
    const std::string identifier = SecureRandom::Hex(kRandomBytes);
    try {
        WriteFileAtomically(file, identifier + "\n", 0600);
    } catch (const std::exception& failure) {
        Log::Error(std::string("The device identifier is not kept: ") + failure.what());
    }
    return identifier;
}

} // namespace engine
