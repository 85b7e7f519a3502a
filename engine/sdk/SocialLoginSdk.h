#pragma once
// The social network's SDK as the login uses it: initialisation, a login
// asking for read permissions, the live session and its access token, a GET
// of the network's graph interface, and logging out. Every answer arrives on
// the main thread. A platform without the SDK answers IsAvailable false, and
// the login panel hides the social button.

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct SocialLoginResult {
    // Empty unless the login or the refresh failed.
    std::string error{};
    // The session's access token; empty when no session was opened.
    std::string accessToken{};
};

struct SocialGraphAnswer {
    // Empty unless the query failed.
    std::string error{};
    // The answer's JSON text.
    std::string body{};
};

class SocialLoginSdk {
public:
    using LoginCallback = std::function<void(const SocialLoginResult&)>;
    using GraphCallback = std::function<void(const SocialGraphAnswer&)>;

    virtual ~SocialLoginSdk() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsInitialized() const = 0;
    // onInitComplete once initialised; onVisibility(isGameShowing) when the
    // SDK's own screens cover or uncover the game.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool)> onVisibility) = 0;
    // Whether a session is live.
    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback onResult) = 0;
    virtual void RefreshCurrentAccessToken(LoginCallback onResult) = 0;
    // A GET of the graph interface, such as "me?fields=id,name,email".
    virtual void GraphGet(const std::string& query, GraphCallback onAnswer) = 0;
    virtual void LogOut() = 0;
};

} // namespace engine
