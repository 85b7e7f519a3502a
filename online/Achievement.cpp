/*
 * Reads one JSON object into a record, taking each member through RequireText from the key of the
 * same name.
 */
#include "online/Achievement.h"

namespace online {

Achievement Achievement::CreateAchievementFromJson(const Json& json) {
    return Achievement{.name = RequireText(json, "name"),
                       .description = RequireText(json, "description"),
                       .game = RequireText(json, "game"),
                       .imagePath = RequireText(json, "imagePath"),
                       .id = RequireText(json, "id")};
}

} // namespace online
