/*
 * Builds the settings in two layers, a JSON file and then the environment, whose variables replace
 * or clear what the file gave. Both layers use one table of entries and one assignment function,
 * so the same rules for empty texts and final slashes apply to each. A refused file costs a
 * warning, and the environment is still applied.
 */
#include "engine/settings/ServiceSettings.h"

#include "engine/log/Log.h"
#include "engine/settings/ConfigFolder.h"
#include "engine/storage/FileText.h"

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::size_t kMaxFileBytes = 64 * 1024;

struct Entry {
    const char* fileKey;
    const char* variable;
    std::optional<std::string> ServiceSettings::*member;
    bool baseAddress;
};

// A new setting needs a row here besides its member, or neither layer can fill it.
constexpr std::array kEntries{
    Entry{"usersUrl", "RONDA_USERS_URL", &ServiceSettings::usersUrl, true},
    Entry{"tournamentsUrl", "RONDA_TOURNAMENTS_URL", &ServiceSettings::tournamentsUrl, true},
    Entry{"achievementsUrl", "RONDA_ACHIEVEMENTS_URL", &ServiceSettings::achievementsUrl, true},
    Entry{"gamesUrl", "RONDA_GAMES_URL", &ServiceSettings::gamesUrl, true},
    Entry{"crmUrl", "RONDA_CRM_URL", &ServiceSettings::crmUrl, true},
    Entry{"clientCredential", "RONDA_CLIENT_CREDENTIAL", &ServiceSettings::clientCredential, false},
    Entry{"brandSiteSpanish", "RONDA_BRAND_SITE_SPANISH", &ServiceSettings::brandSiteSpanish, false},
    Entry{"brandSitePortuguese", "RONDA_BRAND_SITE_PORTUGUESE", &ServiceSettings::brandSitePortuguese, false},
    Entry{"registrationPage", "RONDA_REGISTRATION_PAGE", &ServiceSettings::registrationPage, false},
    Entry{"socialGraphUrl", "RONDA_SOCIAL_GRAPH_URL", &ServiceSettings::socialGraphUrl, false},
    Entry{"gameKey", "RONDA_GAME_KEY", &ServiceSettings::gameKey, false},
};

const Entry* FindEntry(const std::string& fileKey) {
    for (const Entry& entry : kEntries)
        if (fileKey == entry.fileKey) return &entry;
    return nullptr;
}

void Assign(ServiceSettings& settings, const Entry& entry, std::string value) {
    // This test must come first, since back() is undefined on an empty string.
    if (value.empty()) {
        (settings.*entry.member).reset();
        return;
    }
    // The base address "host/api" becomes "host/api/", while "host/api/" stays as it is.
    if (entry.baseAddress && value.back() != '/') value += '/';
    settings.*entry.member = std::move(value);
}

// Whether the file may be trusted with a credential: a regular file of this
// user that nobody else can read or change.
bool IsPrivateFile(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return false;
    // Group and others must have no permission at all: 0600 and 0400 pass, while 0640 fails
    // because its group read bit is set.
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

void ReadFile(ServiceSettings& settings, const std::filesystem::path& file) {
    std::error_code missing;
    // This overload does not throw; a path that cannot be examined counts as absent and gives no
    // warning.
    if (!std::filesystem::exists(file, missing)) return;
    const std::string name = "Settings file " + file.string();
    if (!IsPrivateFile(file)) {
        Log::Warning(name + " is ignored: it must be a regular file of this user with mode 0600");
        return;
    }
    const FileText read = ReadFileText(file, kMaxFileBytes);
    if (!read.text) {
        Log::Warning(name + " is ignored: " + DescribeFileTextError(read.error, kMaxFileBytes));
        return;
    }
    const nlohmann::json document = nlohmann::json::parse(*read.text, nullptr, false);
    // Text that does not parse gives a discarded value, which fails this test too.
    if (!document.is_object()) {
        Log::Warning(name + " is ignored: it is not one JSON object");
        return;
    }
    for (const auto& [key, value] : document.items()) {
        const Entry* entry = FindEntry(key);
        if (!entry) {
            // The warnings name the key but not the value, which may be a credential. One bad
            // entry does not stop the others.
            Log::Warning(name + ": unknown entry \"" + key + "\" is ignored");
        } else if (!value.is_string()) {
            Log::Warning(name + ": entry \"" + key + "\" is not a text and is ignored");
        } else {
            Assign(settings, *entry, value.get<std::string>());
        }
    }
}

} // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file, const EnvironmentLookup& lookup) {
    ServiceSettings settings;
    ReadFile(settings, file);
    // A null lookup leaves the file's value alone, while an empty text clears it. With "a/" from
    // the file and "b" in the variable, usersUrl ends as "b/".
    for (const Entry& entry : kEntries)
        if (const char* value = lookup(entry.variable)) Assign(settings, entry, value);
    return settings;
}

ServiceSettings ServiceSettings::LoadForUser(const EnvironmentLookup& lookup) {
    std::filesystem::path folder;
    try {
        folder = ConfigFolder::UserFolder("ronda", lookup);
    } catch (const std::runtime_error& error) {
        Log::Warning(std::string("No settings file: ") + error.what());
        // An empty path names no existing file, so ReadFile returns without a warning and only the
        // environment fills the settings.
        return Load({}, lookup);
    }
    return Load(folder / kFileName, lookup);
}

} // namespace engine
