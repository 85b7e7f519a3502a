#pragma once
// Where secrets such as the session token are kept, out of the preference
// file: texts by name. A name never written, or deleted, has no value.
// Values are never logged by any store.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SecretStore {
public:
    virtual ~SecretStore() = default;

    virtual std::optional<std::string> Get(std::string_view name) const = 0;
    // False (with a warning that names the store and the secret, never the
    // value) when the value could not be kept; it is then still served for
    // the rest of the run.
    virtual bool Set(std::string_view name, std::string_view value) = 0;
    virtual bool Delete(std::string_view name) = 0;
    // What keeps the secrets, for log lines: "memory", "secret service", ...
    virtual std::string_view Kind() const = 0;
};

} // namespace engine
