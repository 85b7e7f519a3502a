#pragma once
// A row of a tournament ranking: the position, the points and the user,
// whom the service names by id only.

#include "online/User.h"

#include <string>

namespace online {

struct PlayerInRanking {
    std::string position{};
    std::string accumulatedPoints{};
    User user{};

    bool operator==(const PlayerInRanking&) const = default;

    // "position", "accumulatedPoints" and "user" (the user's id) are required.
    static PlayerInRanking CreatePlayerInRankingFromJson(const Json& json);
    // "position", "accumulatedPoints", then "user" as the user's request form.
    Json ConvertPlayerInRankingToJson() const;
};

} // namespace online
