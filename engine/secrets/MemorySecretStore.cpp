/*
 * A map from name to text answers each call directly, and changes report success because nothing
 * here can refuse them.
 */
#include "engine/secrets/MemorySecretStore.h"

namespace engine {

std::optional<std::string> MemorySecretStore::Get(std::string_view name) const {
    // The map's transparent comparison accepts a string_view without building a string.
    const auto found = values_.find(name);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool MemorySecretStore::Set(std::string_view name, std::string_view value) {
    values_.insert_or_assign(std::string(name), std::string(value));
    return true;
}

bool MemorySecretStore::Delete(std::string_view name) {
    if (const auto found = values_.find(name); found != values_.end()) values_.erase(found);
    return true;
}

} // namespace engine
