/*
 * Keeps int, float and text values in a map from key to variant. The typed getters share one
 * templated read and the setters one write path, which replaces an old value together with its
 * type. Writes and deletions raise a shared unsaved flag, and a save lowers it.
 */
#include "engine/storage/MemoryPreferenceStore.h"

#include <utility>

namespace engine {

// Values handed in here count as saved, since the unsaved flag starts false.
MemoryPreferenceStore::MemoryPreferenceStore(Values values) : values_(std::move(values)) {}

template <typename T>
T MemoryPreferenceStore::Read(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return T{};
    const T* value = std::get_if<T>(&found->second);
    // The type must match exactly: a stored float 1.0 read as an int gives 0, not 1.
    return value ? *value : T{};
}

void MemoryPreferenceStore::Store(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        found->second = std::move(value);
    // Raised even when the new value equals the old one.
    unsaved_ = true;
}

int MemoryPreferenceStore::GetInt(std::string_view key) const { return Read<int>(key); }
float MemoryPreferenceStore::GetFloat(std::string_view key) const { return Read<float>(key); }
std::string MemoryPreferenceStore::GetString(std::string_view key) const { return Read<std::string>(key); }

void MemoryPreferenceStore::SetInt(std::string_view key, int value) { Store(key, value); }
void MemoryPreferenceStore::SetFloat(std::string_view key, float value) { Store(key, value); }
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return values_.contains(key); }

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    // Deleting an absent key leaves the unsaved flag as it was.
    if (found == values_.end()) return;
    values_.erase(found);
    unsaved_ = true;
}

bool MemoryPreferenceStore::Save() {
    MarkSaved();
    return true;
}

} // namespace engine
