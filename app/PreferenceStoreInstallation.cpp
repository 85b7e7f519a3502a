/*
 * Hands a file-backed store to the global preferences and keeps a plain pointer to it, to
 * recognise it again on destruction.
 */
#include "app/PreferenceStoreInstallation.h"

#include "engine/storage/Preferences.h"

#include <memory>

namespace app {

PreferenceStoreInstallation::PreferenceStoreInstallation(const std::filesystem::path& dataFolder)
    : folder_(dataFolder) {
    auto store = std::make_unique<engine::JsonFilePreferenceStore>(
        folder_.File(engine::JsonFilePreferenceStore::kDefaultFileName));
    // Taken before ownership is handed over, since the local pointer is empty after the move.
    store_ = store.get();
    engine::Preferences::Install(std::move(store));
}

// Only addresses are compared, so store_ is not dereferenced here even if its object has already
// been replaced.
PreferenceStoreInstallation::~PreferenceStoreInstallation() {
    // The file store writes what is pending when it goes.
    if (&engine::Preferences::Current() == store_) engine::Preferences::Reset();
}

} // namespace app
