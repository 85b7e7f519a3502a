#pragma once
// The secret store of the user's session: the desktop's secret service when
// one answers, otherwise a private file in the data folder. One information
// line says which keeps the secrets.

#include "engine/secrets/SecretStore.h"
#include "engine/storage/DataFolder.h"

#include <memory>

namespace engine {

std::unique_ptr<SecretStore> OpenUserSecretStore(const DataFolder& folder);

} // namespace engine
