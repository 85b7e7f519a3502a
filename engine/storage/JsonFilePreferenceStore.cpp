/*
 * Ties the in-memory store to its file. Construction clears leftovers, reads and parses the file,
 * and hands the values to the base class; a file that cannot be used is logged and the store
 * starts empty instead of throwing. Save prints the full set of values and replaces the file, and
 * the destructor calls it when changes are pending.
 */
#include "engine/storage/JsonFilePreferenceStore.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileText.h"
#include "engine/storage/PreferenceText.h"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace engine {
namespace {

using Values = MemoryPreferenceStore::Values;

constexpr mode_t kFileMode = 0600;

// Gives a UTC time to the second, in 16 characters without separators that would be awkward in a
// file name.
std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// A name beside the file that no earlier corrupt copy holds.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::string stem = file.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path aside = stem;
    // Two copies set aside within one second share a stamp, so the second gets "-2", the third
    // "-3".
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = stem + "-" + std::to_string(n);
    return aside;
}

void MoveAside(const std::filesystem::path& file, const std::string& reason) {
    const std::filesystem::path aside = AsideName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error)
        Log::Error("Preferences file " + file.string() + " is unreadable (" + reason +
                   ") and could not be moved aside (" + error.message() + "); starting with no preferences");
    else
        Log::Error("Preferences file " + file.string() + " is unreadable (" + reason + "); kept as " + aside.string() +
                   "; starting with no preferences");
}

Values LoadValues(const std::filesystem::path& file) {
    RemoveLeftoverTemporaryFiles(file);
    FileText read = ReadFileText(file, kSmallFileMaxBytes);
    if (!read.text) {
        // No file yet, as on a first start, is not an error and is not logged.
        if (read.error == FileTextError::kMissing) return {};
        const std::string reason = DescribeFileTextError(read.error, kSmallFileMaxBytes);
        // A folder, FIFO or device was put there by someone else: leave it be.
        if (read.error == FileTextError::kNotRegularFile)
            Log::Error("Preferences file " + file.string() + " is unreadable (" + reason +
                       "); left in place; starting with no preferences");
        else
            MoveAside(file, reason);
        return {};
    }
    try {
        return ParsePreferenceText(*read.text);
    } catch (const std::exception& failure) {
        // The parser's message goes into the log, so it must not quote the file's content.
        MoveAside(file, failure.what());
        return {};
    }
}

} // namespace

JsonFilePreferenceStore::JsonFilePreferenceStore(std::filesystem::path file)
    : JsonFilePreferenceStore(file, LoadValues(file)) {}

JsonFilePreferenceStore::JsonFilePreferenceStore(std::filesystem::path file, Values values)
    : MemoryPreferenceStore(std::move(values)), file_(std::move(file)) {}

JsonFilePreferenceStore::~JsonFilePreferenceStore() {
    // Save catches standard exceptions from printing and writing, so a failed write does not throw
    // out of the destructor.
    if (HasUnsavedChanges()) Save();
}

bool JsonFilePreferenceStore::Save() {
    try {
        WriteFileAtomically(file_, PrintPreferenceText(AllValues()), kFileMode);
    } catch (const std::exception& failure) {
        Log::Error(std::string("Preferences not saved: ") + failure.what());
        return false;
    }
    // Reached only after the write succeeded, so a failed save leaves the changes pending for the
    // next attempt.
    MarkSaved();
    return true;
}

} // namespace engine
