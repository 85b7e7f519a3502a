#pragma once
// The hosted authentication service as the Apple sign-in uses it: a sign-in
// with an Apple credential, and a fresh identity token of the signed-in
// user. Its answers may arrive on any thread; the caller hands them to the
// main thread.

#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class HostedSignInOutcome { Succeeded, Cancelled, Failed };

struct HostedSignInResult {
    HostedSignInOutcome outcome = HostedSignInOutcome::Failed;
    // The signed-in user's identifier, on success.
    std::string userId{};
    // What went wrong, when a failure says.
    std::optional<std::string> error{};
};

class HostedAuthentication {
public:
    using SignInCallback = std::function<void(HostedSignInResult)>;
    // The token, or none when it could not be had.
    using TokenCallback = std::function<void(std::optional<std::string>)>;

    virtual ~HostedAuthentication() = default;

    virtual bool IsAvailable() const = 0;
    virtual void SignInWithAppleCredential(const std::string& identityToken, const std::string& rawNonce,
                                           const std::string& authorizationCode, SignInCallback onDone) = 0;
    virtual void GetIdToken(const std::string& userId, bool forceRefresh, TokenCallback onDone) = 0;
};

} // namespace engine
