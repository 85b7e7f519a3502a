#pragma once
// The logged-in user's record in the preference store under "UserDataPrefs":
// the stored form of User (no password), as printed JSON. A stored text that
// is no longer a valid record is reported once (without its content) and
// reads as no record.

#include "engine/storage/PreferenceStore.h"
#include "online/User.h"

#include <optional>
#include <string_view>

namespace online {

class StoredUserRecord {
public:
    static constexpr std::string_view USERDATAPREF_KEY = "UserDataPrefs";

    // Writes the record and saves the store.
    static void Save(engine::PreferenceStore& preferences, const User& user);
    static std::optional<User> Load(const engine::PreferenceStore& preferences);
    static bool Exists(const engine::PreferenceStore& preferences) { return preferences.HasKey(USERDATAPREF_KEY); }
    // Deletes the record and saves the store.
    static void Delete(engine::PreferenceStore& preferences);
};

} // namespace online
