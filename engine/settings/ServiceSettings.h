#pragma once
// The settings of the online services: base addresses, the client credential,
// the brand pages and the default game identifier. None is built in: they
// come from a settings file in the user's configuration folder
// (~/.config/ronda/services.json, one JSON object of texts), and each
// environment variable that is set overrides its entry of the file (an empty
// variable switches the entry off). An absent entry switches off what needs
// it. The file must be a regular file owned by the user and closed to
// everyone else (mode 0600); otherwise it is ignored with one warning.
// Values are never logged.
//
//   entry of the file     environment variable
//   usersUrl              RONDA_USERS_URL
//   tournamentsUrl        RONDA_TOURNAMENTS_URL
//   achievementsUrl       RONDA_ACHIEVEMENTS_URL
//   gamesUrl              RONDA_GAMES_URL
//   crmUrl                RONDA_CRM_URL
//   clientCredential      RONDA_CLIENT_CREDENTIAL
//   brandSiteSpanish      RONDA_BRAND_SITE_SPANISH
//   brandSitePortuguese   RONDA_BRAND_SITE_PORTUGUESE
//   registrationPage      RONDA_REGISTRATION_PAGE
//   socialGraphUrl        RONDA_SOCIAL_GRAPH_URL
//   gameKey               RONDA_GAME_KEY
//
// The base addresses of the services are kept ending with "/".

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct ServiceSettings {
    using EnvironmentLookup = std::function<const char*(const char*)>;
    static constexpr const char* kFileName = "services.json";

    std::optional<std::string> usersUrl{};
    std::optional<std::string> tournamentsUrl{};
    std::optional<std::string> achievementsUrl{};
    std::optional<std::string> gamesUrl{};
    std::optional<std::string> crmUrl{};
    // The Base64 text sent after "Basic " before any login.
    std::optional<std::string> clientCredential{};
    std::optional<std::string> brandSiteSpanish{};
    std::optional<std::string> brandSitePortuguese{};
    std::optional<std::string> registrationPage{};
    std::optional<std::string> socialGraphUrl{};
    // The game's identifier at the games service when none was received.
    std::optional<std::string> gameKey{};

    // The file (missing is fine: every entry absent), then the environment.
    static ServiceSettings Load(const std::filesystem::path& file, const EnvironmentLookup& lookup = std::getenv);
    // The same from the user's configuration folder; all absent when the
    // environment names no such folder.
    static ServiceSettings LoadForUser(const EnvironmentLookup& lookup = std::getenv);
};

} // namespace engine
