#pragma once
// The process-wide preference store that the application's parts share.
// Until a store is installed it is an empty in-memory store, so nothing
// reaches the user's file unless the application installs it.

#include "engine/storage/PreferenceStore.h"

#include <memory>

namespace engine {

class Preferences {
public:
    static PreferenceStore& Current();
    static void Install(std::unique_ptr<PreferenceStore> store);
    // Back to a fresh, empty in-memory store (between tests).
    static void Reset();
};

} // namespace engine
