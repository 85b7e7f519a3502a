#pragma once
// The key-value preference store: typed int, float and text values by key.
// A value that is absent, or stored with another type, reads as 0 or "".

#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    // Writes the values to storage; false (with an error logged) when it failed.
    virtual bool Save() = 0;
};

} // namespace engine
