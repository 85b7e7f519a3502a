#pragma once
// Secrets in the desktop's secret service (the keyring, over D-Bus through
// libsecret), one item per name labelled "Ronda: <name>". Values are read
// from the service once and then served from memory; changes go to the
// service at once. Connect answers null when no secret service answers, so
// the caller can fall back to another store.

#include "engine/secrets/SecretStore.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class SecretServiceStore : public SecretStore {
public:
    // A store on the session's secret service, or null (with an information
    // line saying why) when none answers.
    static std::unique_ptr<SecretServiceStore> Connect();

    std::optional<std::string> Get(std::string_view name) const override;
    bool Set(std::string_view name, std::string_view value) override;
    bool Delete(std::string_view name) override;
    std::string_view Kind() const override { return "secret service"; }

private:
    SecretServiceStore() = default;

    // Names already asked of the service, with what it held.
    mutable std::map<std::string, std::optional<std::string>, std::less<>> known_;
};

} // namespace engine
