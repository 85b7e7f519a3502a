/*
 * Completes initialisation and fails each request by calling back before the method returns.
 */
#include "engine/sdk/UnavailableSocialLoginSdk.h"

namespace engine {

void UnavailableSocialLoginSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
    // Set before the callback runs, so code inside it already sees IsInitialized as true.
    initialized_ = true;
    if (onInitComplete) onInitComplete();
}

void UnavailableSocialLoginSdk::LogInWithReadPermissions(const std::vector<std::string>&, LoginCallback onResult) {
    onResult({.error = kError});
}

void UnavailableSocialLoginSdk::RefreshCurrentAccessToken(LoginCallback onResult) { onResult({.error = kError}); }

void UnavailableSocialLoginSdk::GraphGet(const std::string&, GraphCallback onAnswer) { onAnswer({.error = kError}); }

} // namespace engine
