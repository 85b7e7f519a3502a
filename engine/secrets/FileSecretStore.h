#pragma once
// Secrets in a file readable only by its user (mode 0600, in the data
// folder), for desktops where no secret service answers: one JSON object of
// texts, read once when the store is made and replaced atomically at every
// change. A file that cannot be read as such an object is reported once
// (without its content) and the store starts empty; the next change
// replaces it.

#include "engine/secrets/MemorySecretStore.h"

#include <filesystem>

namespace engine {

class FileSecretStore : public SecretStore {
public:
    static constexpr const char* kDefaultFileName = "secrets.json";

    explicit FileSecretStore(std::filesystem::path file);

    std::optional<std::string> Get(std::string_view name) const override { return values_.Get(name); }
    bool Set(std::string_view name, std::string_view value) override;
    bool Delete(std::string_view name) override;
    std::string_view Kind() const override { return "private file"; }

private:
    bool Write(std::string_view name);

    std::filesystem::path file_;
    MemorySecretStore values_;
};

} // namespace engine
