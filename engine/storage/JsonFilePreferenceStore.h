#pragma once
// The preference store of the application: one JSON object of int, float and
// text values in a file readable only by its user (mode 0600). Save replaces
// the file atomically, so an interrupted save leaves the previous file whole;
// the temporary files such saves leave are removed when the store opens.
// A file that cannot be read as such an object (or is over 1 MiB) is reported
// once, kept aside under "<file>.corrupt-<UTC time>" and the store starts
// empty; a folder, FIFO or device in its place is reported and left alone.
// Changes not yet saved are written when the store is destroyed, as at quit.
// The file's text itself is read and written by PreferenceText.h.

#include "engine/storage/MemoryPreferenceStore.h"

#include <filesystem>

namespace engine {

class JsonFilePreferenceStore : public MemoryPreferenceStore {
public:
    static constexpr const char* kDefaultFileName = "prefs.json";

    explicit JsonFilePreferenceStore(std::filesystem::path file);
    ~JsonFilePreferenceStore() override;
    JsonFilePreferenceStore(const JsonFilePreferenceStore&) = delete;
    JsonFilePreferenceStore& operator=(const JsonFilePreferenceStore&) = delete;

    bool Save() override;

    const std::filesystem::path& File() const { return file_; }

private:
    JsonFilePreferenceStore(std::filesystem::path file, Values values);

    std::filesystem::path file_;
};

} // namespace engine
