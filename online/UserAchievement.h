#pragma once
// An achievement a user holds: the pair of their ids.

#include "online/AnswerFields.h"

#include <string>

namespace online {

struct UserAchievement {
    std::string userId{};
    std::string achievementId{};

    bool operator==(const UserAchievement&) const = default;

    // fromFind false: the ids under "user" and "achievement". fromFind true:
    // the "id" of the "user" object and of the "achievement" object, or the
    // empty text without an "achievement".
    static UserAchievement CreateUserAchievementFromJson(const Json& json, bool fromFind);
    // {"user": userId, "achievement": achievementId}.
    Json ConvertUserAchievementToJson() const;
};

} // namespace online
