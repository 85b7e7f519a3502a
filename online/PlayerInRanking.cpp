/*
 * Converts a ranking row from and to JSON; reading expects "user" as an id text, while writing
 * puts the user's own converted form there.
 */
#include "online/PlayerInRanking.h"

namespace online {

PlayerInRanking PlayerInRanking::CreatePlayerInRankingFromJson(const Json& json) {
    PlayerInRanking row;
    row.position = RequireText(json, "position");
    row.accumulatedPoints = RequireText(json, "accumulatedPoints");
    // The other user fields keep their defaults.
    row.user.id = RequireText(json, "user");
    return row;
}

Json PlayerInRanking::ConvertPlayerInRankingToJson() const {
    Json json = Json::object();
    json["position"] = position;
    json["accumulatedPoints"] = accumulatedPoints;
    json["user"] = user.ConvertUserToJson();
    return json;
}

} // namespace online
