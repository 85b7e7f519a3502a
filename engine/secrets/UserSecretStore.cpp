/*
 * Tries the secret service once and takes the file only when Connect gives null; the choice then
 * holds for the life of the returned store, which the caller owns.
 */
#include "engine/secrets/UserSecretStore.h"

#include "engine/log/Log.h"
#include "engine/secrets/FileSecretStore.h"
#include "engine/secrets/SecretServiceStore.h"

namespace engine {

std::unique_ptr<SecretStore> OpenUserSecretStore(const DataFolder& folder) {
    std::unique_ptr<SecretStore> store = SecretServiceStore::Connect();
    if (!store) store = std::make_unique<FileSecretStore>(folder.File(FileSecretStore::kDefaultFileName));
    Log::Info("Secrets are kept in the " + std::string(store->Kind()));
    return store;
}

} // namespace engine
