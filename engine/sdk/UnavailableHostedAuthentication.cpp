/*
 * Answers each request with a failure inside the call itself, on the caller's thread, so a caller
 * must be ready for its callback before the call returns.
 */
#include "engine/sdk/UnavailableHostedAuthentication.h"

namespace engine {

void UnavailableHostedAuthentication::SignInWithAppleCredential(const std::string&, const std::string&,
                                                                const std::string&, SignInCallback onDone) {
    onDone({.outcome = HostedSignInOutcome::Failed, .error = kError});
}

void UnavailableHostedAuthentication::GetIdToken(const std::string&, bool, TokenCallback onDone) {
    onDone(std::nullopt);
}

} // namespace engine
