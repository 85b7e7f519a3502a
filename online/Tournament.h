#pragma once
// A tournament of the tournaments service. Every key the reader names is
// required; "auto" is a truth value (JSON true or false, or the text "true"
// or "false" in any case).

#include "online/AnswerFields.h"

#include <string>

namespace online {

struct Tournament {
    std::string id{};
    std::string description{};
    std::string game{};
    std::string type{};
    bool isAuto = false;
    std::string fromDate{};
    std::string toDate{};
    std::string createdAt{};
    std::string updatedAt{};

    bool operator==(const Tournament&) const = default;

    static Tournament CreateTournamentFromJson(const Json& json);
    // The nine keys in the reader's order, all texts, "auto" as "True" or "False".
    Json ConvertTournamentToJson() const;
};

} // namespace online
