#pragma once
// A hosted authentication for tests: available; it keeps each sign-in's
// credential and answers it, and each token request, from a worker thread
// as the real service may, with the scripted result and token.

#include "engine/sdk/HostedAuthentication.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class FakeHostedAuthentication : public HostedAuthentication {
public:
    struct SignIn {
        std::string identityToken;
        std::string rawNonce;
        std::string authorizationCode;
    };

    // Joins the worker threads.
    ~FakeHostedAuthentication() override;

    bool IsAvailable() const override { return true; }
    void SignInWithAppleCredential(const std::string& identityToken, const std::string& rawNonce,
                                   const std::string& authorizationCode, SignInCallback onDone) override;
    void GetIdToken(const std::string& userId, bool forceRefresh, TokenCallback onDone) override;

    std::vector<SignIn> SignIns() const;
    // The forceRefresh flags of the token requests, in order.
    std::vector<bool> TokenRequests() const;
    // The threads the answers were given on.
    std::vector<std::thread::id> AnswerThreads() const;

    HostedSignInResult signInResult{};
    std::optional<std::string> token{};

private:
    void Answer(std::function<void()> answer);

    mutable std::mutex mutex_;
    std::vector<SignIn> signIns_;
    std::vector<bool> tokenRequests_;
    std::vector<std::thread::id> answerThreads_;
    std::vector<std::thread> workers_;
};

} // namespace engine
