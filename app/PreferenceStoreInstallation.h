#pragma once
// Makes the preference file in the application's data folder the
// process-wide preference store while it lives. On destruction the file
// receives the changes not yet saved and an empty in-memory store takes its
// place (unless another store was installed meanwhile, which stays).

#include "engine/storage/DataFolder.h"
#include "engine/storage/JsonFilePreferenceStore.h"

#include <filesystem>

namespace app {

class PreferenceStoreInstallation {
public:
    // Creates the folder when missing; throws std::runtime_error when it cannot.
    explicit PreferenceStoreInstallation(const std::filesystem::path& dataFolder);
    ~PreferenceStoreInstallation();
    PreferenceStoreInstallation(const PreferenceStoreInstallation&) = delete;
    PreferenceStoreInstallation& operator=(const PreferenceStoreInstallation&) = delete;

    engine::JsonFilePreferenceStore& Store() const { return *store_; }

private:
    engine::DataFolder folder_;
    engine::JsonFilePreferenceStore* store_;
};

} // namespace app
