/*
 * Reads the version resource into four texts without letting a bad record throw. Each problem only
 * sets a shared flag, which is looked at once at the end, so several bad fields still give a
 * single warning.
 */
#include "online/VersionData.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

namespace online {
namespace {

// An absent key gives an empty text and leaves the flag alone; a value of another kind, such as
// the number 7, sets it.
std::string TextOf(const nlohmann::json& record, const char* key, bool& damaged) {
    const auto found = record.find(key);
    if (found == record.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    damaged = true;
    return {};
}

} // namespace

VersionData VersionData::Load(const engine::Resources& resources) {
    nlohmann::json record = nlohmann::json::object();
    bool damaged = false;
    try {
        // With exceptions off, text that does not parse yields a discarded value, which fails the
        // is_object check below.
        record = nlohmann::json::parse(resources.ReadText(kResource), nullptr, false);
    } catch (const engine::ResourceError&) {
        damaged = true;
    }
    if (!record.is_object()) {
        damaged = true;
        record = nlohmann::json::object();
    }
    VersionData data{.platform = TextOf(record, "platform", damaged),
                     .appVersion = TextOf(record, "appVersion", damaged),
                     .bundleVersion = TextOf(record, "bundleVersion", damaged),
                     .bundleIdentifier = TextOf(record, "bundleIdentifier", damaged)};
    if (damaged) engine::Log::Warning("The version record is missing or damaged; its texts are left empty");
    return data;
}

} // namespace online
