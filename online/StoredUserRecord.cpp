/*
 * Keeps one user as JSON text under a single key, so a second Save replaces the first user's
 * record.
 */
#include "online/StoredUserRecord.h"

#include "engine/log/Log.h"
#include "online/AnswerError.h"

namespace online {

void StoredUserRecord::Save(engine::PreferenceStore& preferences, const User& user) {
    preferences.SetString(USERDATAPREF_KEY, PrintJson(user.ConvertUserToStoredJson()));
    preferences.Save();
}

std::optional<User> StoredUserRecord::Load(const engine::PreferenceStore& preferences) {
    if (!Exists(preferences)) return std::nullopt;
    // Parsing with exceptions off turns broken text into a discarded value; that and a reader's
    // AnswerError both fall through to the warning, while a missing key has already returned
    // silently.
    const Json json = Json::parse(preferences.GetString(USERDATAPREF_KEY), nullptr, false);
    try {
        if (!json.is_discarded()) return User::CreateUserFromJson(json);
    } catch (const AnswerError&) {}
    engine::Log::Warning("The stored user record is damaged and is not used");
    return std::nullopt;
}

void StoredUserRecord::Delete(engine::PreferenceStore& preferences) {
    preferences.DeleteKey(USERDATAPREF_KEY);
    preferences.Save();
}

} // namespace online
