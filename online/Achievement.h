#pragma once
// An achievement of the game at the achievements service; its five keys are
// required.

#include "online/AnswerFields.h"

#include <string>

namespace online {

struct Achievement {
    std::string name{};
    std::string description{};
    std::string game{};
    std::string imagePath{};
    std::string id{};

    bool operator==(const Achievement&) const = default;

    static Achievement CreateAchievementFromJson(const Json& json);
};

} // namespace online
