/*
 * Records logins and queues the test's answers until Update runs them. Only the latest login's
 * callbacks are kept.
 */
#include "engine/sdk/testing/FakeAppleSignIn.h"

namespace engine {

void FakeAppleSignIn::LoginWithAppleId(const AppleSignInRequest& request,
                                       std::function<void(const AppleSignInCredential&)> onCredential,
                                       std::function<void(const AppleSignInError&)> onError) {
    requests.push_back(request);
    onCredential_ = std::move(onCredential);
    onError_ = std::move(onError);
}

void FakeAppleSignIn::AnswerCredential(AppleSignInCredential credential) {
    // The callback is looked up when the answer runs, so a login must have been made by then.
    answers_.push_back([this, credential = std::move(credential)] { onCredential_(credential); });
}

void FakeAppleSignIn::AnswerError(AppleSignInError error) {
    answers_.push_back([this, error = std::move(error)] { onError_(error); });
}

void FakeAppleSignIn::Update() {
    std::vector<std::function<void()>> answers;
    // Answers queued by a callback wait for the next Update.
    answers.swap(answers_);
    for (const auto& answer : answers) answer();
}

} // namespace engine
