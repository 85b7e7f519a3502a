#pragma once
// The desktop's hosted authentication: there is none. It reports itself
// unavailable and fails every sign-in and token request at once.

#include "engine/sdk/HostedAuthentication.h"

namespace engine {

class UnavailableHostedAuthentication : public HostedAuthentication {
public:
    static constexpr const char* kError = "The hosted authentication is not available on this platform";

    bool IsAvailable() const override { return false; }
    void SignInWithAppleCredential(const std::string& identityToken, const std::string& rawNonce,
                                   const std::string& authorizationCode, SignInCallback onDone) override;
    void GetIdToken(const std::string& userId, bool forceRefresh, TokenCallback onDone) override;
};

} // namespace engine
