#pragma once
// The manager of the backend services: one per run, standing in a scene and
// kept across scene loads once found. It holds the service switches and the
// settings, hands out the service clients (each added to its own object on
// first use and held for the run), builds the headers every request carries
// and keeps the session token, in a secret store and never in the
// preference file. Requests go through the HTTP client it is given (pumped
// once a frame by the application); without one, or without the client
// credential, every call fails as with its service off.

#include "base/Event.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpHeader.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/secrets/MemorySecretStore.h"
#include "engine/secrets/SecretStore.h"
#include "engine/settings/ServiceSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace online {

class AchievementServices;
class TournamentServices;
class UserServices;

struct KestroManagerOptions {
    // Not owned; must outlive the manager. None: every service is off.
    engine::HttpClient* http = nullptr;
    // Not owned; must outlive the manager. None: the token lives in memory
    // for the run.
    engine::SecretStore* tokens = nullptr;
    engine::ServiceSettings settings{};
    // The game's identifier at the services, sent by the tournament calls.
    std::string gameId{};
    bool IncludeUserServices = true;
    bool IncludeAchievementServices = false;
    bool includeTournamentServices = false;
};

class KestroManager : public engine::Component {
public:
    // The secret store's name of the session token.
    static constexpr std::string_view TOKEN_PREFS_KEY = "KestroToken";

    explicit KestroManager(KestroManagerOptions options = {});
    ~KestroManager() override;

    // The stored instance; when none is stored, the first KestroManager of
    // the loaded scenes, stored and kept across scene loads. Null when none.
    static KestroManager* instance();
    // The clients; null without a manager or with the service's switch off.
    static UserServices* userServices();
    static TournamentServices* tournamentServices();
    static AchievementServices* achievementServices();

    // "Content-Type" "application/json", then "Authorization": "Bearer " and
    // the stored session token when one is stored, else "Basic " and the
    // client credential.
    engine::HttpHeaders GetHeaders() const;
    // Whether the status line's code is 440 (an expired session).
    static bool CheckExpiredToken(std::string_view status);
    // Raises onUnauthorized when the status line's code is 401.
    void CheckUnauthorized(std::string_view status);

    // The session token, or none (an empty one counts as none).
    std::optional<std::string> SessionToken() const;
    void StoreSessionToken(std::string_view token);
    void DeleteSessionToken();

    const engine::ServiceSettings& Settings() const { return settings_; }
    engine::HttpClient* Http() const { return http_; }
    // Whether requests can be sent at all: an HTTP client and the credential.
    bool CanCall() const { return http_ && settings_.clientCredential.has_value(); }

    std::string gameId;
    bool IncludeUserServices;
    bool IncludeAchievementServices;
    bool includeTournamentServices;
    base::Event<> onUnauthorized;

private:
    engine::HttpClient* http_;
    engine::MemorySecretStore memoryTokens_;
    engine::SecretStore* tokens_;
    engine::ServiceSettings settings_;
    engine::Ref<UserServices> userServices_;
    engine::Ref<TournamentServices> tournamentServices_;
    engine::Ref<AchievementServices> achievementServices_;
};

} // namespace online
