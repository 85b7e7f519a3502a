/*
 * Reads the pair of ids from either of two answer shapes and writes it as plain ids.
 */
#include "online/UserAchievement.h"

namespace online {

UserAchievement UserAchievement::CreateUserAchievementFromJson(const Json& json, bool fromFind) {
    if (!fromFind) return {.userId = RequireText(json, "user"), .achievementId = RequireText(json, "achievement")};
    UserAchievement pair{.userId = RequireText(RequireObject(json, "user"), "id")};
    // Only absence is tolerated: a key that is present still goes through RequireObject and
    // RequireText.
    if (json.contains("achievement")) pair.achievementId = RequireText(RequireObject(json, "achievement"), "id");
    return pair;
}

Json UserAchievement::ConvertUserAchievementToJson() const {
    Json json = Json::object();
    json["user"] = userId;
    json["achievement"] = achievementId;
    return json;
}

} // namespace online
