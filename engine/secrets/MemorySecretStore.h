#pragma once
// A secret store that keeps its values in memory only: the store of tests,
// and the value table the other stores serve their reads from.

#include "engine/secrets/SecretStore.h"

#include <map>
#include <string>

namespace engine {

class MemorySecretStore : public SecretStore {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    MemorySecretStore() = default;
    explicit MemorySecretStore(Values values) : values_(std::move(values)) {}

    std::optional<std::string> Get(std::string_view name) const override;
    bool Set(std::string_view name, std::string_view value) override;
    bool Delete(std::string_view name) override;
    std::string_view Kind() const override { return "memory"; }

    const Values& AllValues() const { return values_; }

private:
    Values values_;
};

} // namespace engine
