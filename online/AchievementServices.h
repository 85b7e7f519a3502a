#pragma once
// The client of the achievements service: the game's achievements and the
// ones a user holds. Nothing in the game asks for it;
// KestroManager::achievementServices() gives one when its switch is on.
// Every call runs as ServiceClient says.

#include "base/Event.h"
#include "online/Achievement.h"
#include "online/ServiceClient.h"
#include "online/UserAchievement.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace online {

enum class AchievementServicesCalls { CreateAchievementCall = 0, GetAchievementCall = 1, FindAchievementCall = 2 };

class AchievementServices : public ServiceClient {
public:
    explicit AchievementServices(KestroManager& manager);

    // POST "userachievement/create/" {"user", "achievement"}.
    CallId CreateAchievement(const UserAchievement& userAchievement);
    // GET "achievement/find?game=vusk&limit=0".
    CallId GetAchievements();
    // POST "userachievement/find" {"user", "achievement": [ids in order]}.
    CallId FindAchievements(std::string_view userId, const std::vector<std::string>& achievements);

    std::optional<std::string> BASE_URL;

    base::Event<const UserAchievement&> onAchievementCreated;
    base::Event<const std::string&> onAchievementCreateFail;
    base::Event<const std::vector<Achievement>&> onGetAchievements;
    base::Event<const std::string&> onGetAchievementsFail;
    base::Event<const std::vector<UserAchievement>&> onAchievementsFound;
    base::Event<const std::string&> onAchievementFindFail;
};

} // namespace online
