/*
 * Serves secrets from a table in memory that is filled from one JSON file at construction and
 * written back whole after each change. Later reads do not touch the file, so edits made to it by
 * others go unseen and are overwritten by the next change.
 */
#include "engine/secrets/FileSecretStore.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileText.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace engine {
namespace {

MemorySecretStore::Values ReadValues(const std::filesystem::path& file) {
    const FileText read = ReadFileText(file, kSmallFileMaxBytes);
    if (!read.text) {
        if (read.error != FileTextError::kMissing)
            Log::Warning("Secret file " + file.string() +
                         " is not used: " + DescribeFileTextError(read.error, kSmallFileMaxBytes));
        return {};
    }
    // With exceptions off, a failed parse gives a discarded value, which is not an object and so
    // counts as damaged below.
    const nlohmann::json document = nlohmann::json::parse(*read.text, nullptr, false);
    MemorySecretStore::Values values;
    if (document.is_object()) {
        for (const auto& [name, value] : document.items())
            if (value.is_string()) values.emplace(name, value.get<std::string>());
    }
    // The sizes differ when an entry is not a text: {"a": "x", "b": 1} gives one value for two
    // entries, so a is kept and one warning is logged.
    if (!document.is_object() || values.size() != document.size())
        Log::Warning("Secret file " + file.string() + " is damaged; its unreadable entries are dropped");
    return values;
}

} // namespace

FileSecretStore::FileSecretStore(std::filesystem::path file) : file_(std::move(file)), values_(ReadValues(file_)) {}

bool FileSecretStore::Set(std::string_view name, std::string_view value) {
    values_.Set(name, value);
    return Write(name);
}

bool FileSecretStore::Delete(std::string_view name) {
    values_.Delete(name);
    return Write(name);
}

bool FileSecretStore::Write(std::string_view name) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_.AllValues()) document[key] = value;
    try {
        // Without the replace handler, dump throws on invalid UTF-8, and that exception is not a
        // std::runtime_error, so it would pass the catch below.
        WriteFileAtomically(file_, document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), 0600);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("Secret \"" + std::string(name) + "\" could not be kept: " + error.what());
        return false;
    }
}

} // namespace engine
