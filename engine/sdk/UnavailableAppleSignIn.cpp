/*
 * Queues the error callback of each login and calls them all at the next Update; the credential
 * callback is dropped.
 */
#include "engine/sdk/UnavailableAppleSignIn.h"

namespace engine {

void UnavailableAppleSignIn::LoginWithAppleId(const AppleSignInRequest&,
                                              std::function<void(const AppleSignInCredential&)>,
                                              std::function<void(const AppleSignInError&)> onError) {
    pending_.push_back(std::move(onError));
}

void UnavailableAppleSignIn::Update() {
    // Swapped out first, so a callback may start another login, which waits for the following
    // Update.
    std::vector<std::function<void(const AppleSignInError&)>> answers;
    answers.swap(pending_);
    for (const auto& answer : answers) answer({.domain = kDomain, .message = kDomain});
}

} // namespace engine
