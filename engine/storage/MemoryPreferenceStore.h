#pragma once
// A preference store that keeps its values in memory only: the store of
// tests, and the value table the file-backed store builds on.

#include "engine/storage/PreferenceStore.h"

#include <map>
#include <string>
#include <variant>

namespace engine {

class MemoryPreferenceStore : public PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    MemoryPreferenceStore() = default;
    explicit MemoryPreferenceStore(Values values);

    int GetInt(std::string_view key) const override;
    float GetFloat(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;

    // Nothing to write: the values live only as long as the store.
    bool Save() override;

    const Values& AllValues() const { return values_; }

protected:
    // Whether a value changed since the last successful save.
    bool HasUnsavedChanges() const { return unsaved_; }
    void MarkSaved() { unsaved_ = false; }

private:
    template <typename T>
    T Read(std::string_view key) const;
    void Store(std::string_view key, Value value);

    Values values_;
    bool unsaved_ = false;
};

} // namespace engine
