/*
 * Settles the installation's identifier once, in the constructor. ReadKept tries the file first;
 * when it yields nothing, MakeAndKeep draws a new value and writes it. A failed write is logged
 * and the drawn value is used all the same, so the next object made on that folder draws another.
 */
#include "engine/device/DeviceIdentifier.h"

#include "engine/crypto/SecureRandom.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileText.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kRandomBytes = 16;

// Hex text takes two digits a byte, so 16 bytes give 32 characters. Uppercase digits are rejected.
bool WellFormed(const std::string& identifier) {
    return identifier.size() == 2 * kRandomBytes && std::all_of(identifier.begin(), identifier.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::optional<std::string> ReadKept(const std::filesystem::path& file) {
    FileText read = ReadFileText(file, kSmallFileMaxBytes);
    if (!read.text) {
        // A missing file is the ordinary first run and is not worth a warning.
        if (read.error != FileTextError::kMissing)
            Log::Warning("The device identifier in " + file.string() + " is unreadable (" +
                         DescribeFileTextError(read.error, kSmallFileMaxBytes) + "); a new one is made");
        return std::nullopt;
    }
    std::string& kept = *read.text;
    // Drops the newline MakeAndKeep appends. Just one goes: a second would make 33 characters and
    // fail WellFormed.
    if (!kept.empty() && kept.back() == '\n') kept.pop_back();
    if (WellFormed(kept)) return kept;
    Log::Warning("The device identifier in " + file.string() + " is malformed; a new one replaces it");
    return std::nullopt;
}

std::string MakeAndKeep(const std::filesystem::path& file) {
    std::string identifier = SecureRandom::Hex(kRandomBytes);
    try {
        WriteFileAtomically(file, identifier + "\n", 0600);
    } catch (const std::exception& failure) {
        Log::Error(std::string("The device identifier is not kept: ") + failure.what());
    }
    return identifier;
}

} // namespace

DeviceIdentifier::DeviceIdentifier(const DataFolder& folder) {
    const std::filesystem::path file = folder.File(kFileName);
    std::optional<std::string> kept = ReadKept(file);
    identifier_ = kept ? std::move(*kept) : MakeAndKeep(file);
}

} // namespace engine
