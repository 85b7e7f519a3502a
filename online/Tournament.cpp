/*
 * Reads a tournament from JSON and writes it back; the dates stay unparsed text, and only "auto"
 * changes type, through RequireTruth on reading and to a text on writing.
 */
#include "online/Tournament.h"

#include "online/AnswerError.h"

#include <algorithm>
#include <cctype>

namespace online {
namespace {

bool RequireTruth(const Json& json, std::string_view key) {
    const auto found = json.find(key);
    if (found != json.end() && found->is_boolean()) return found->get<bool>();
    // Anything but a JSON boolean is read as text: "TRUE" lowercases to "true" and passes, while
    // the text "yes" throws AnswerError.
    std::string text = RequireText(json, key);
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true") return true;
    if (text == "false") return false;
    throw AnswerError("\"" + std::string(key) + "\" is not a truth value");
}

} // namespace

Tournament Tournament::CreateTournamentFromJson(const Json& json) {
    // Braced initialisers run in order, so with several bad keys the first one listed decides the
    // error.
    return Tournament{.id = RequireText(json, "id"),
                      .description = RequireText(json, "description"),
                      .game = RequireText(json, "game"),
                      .type = RequireText(json, "type"),
                      .isAuto = RequireTruth(json, "auto"),
                      .fromDate = RequireText(json, "fromDate"),
                      .toDate = RequireText(json, "toDate"),
                      .createdAt = RequireText(json, "createdAt"),
                      .updatedAt = RequireText(json, "updatedAt")};
}

Json Tournament::ConvertTournamentToJson() const {
    Json json = Json::object();
    json["id"] = id;
    json["description"] = description;
    json["game"] = game;
    json["type"] = type;
    // Written as a text, not a JSON boolean; RequireTruth ignores case, so it reads back as the
    // same value.
    json["auto"] = isAuto ? "True" : "False";
    json["fromDate"] = fromDate;
    json["toDate"] = toDate;
    json["createdAt"] = createdAt;
    json["updatedAt"] = updatedAt;
    return json;
}

} // namespace online
