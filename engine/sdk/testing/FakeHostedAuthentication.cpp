/*
 * Records each request and answers it from a new thread, so that tests exercise callbacks arriving
 * off the main thread. The mutex guards the recorded lists, which the accessors return as copies.
 */
#include "engine/sdk/testing/FakeHostedAuthentication.h"

namespace engine {

FakeHostedAuthentication::~FakeHostedAuthentication() {
    // Waits for all answers; destroying a thread that is still joinable would end the program.
    for (std::thread& worker : workers_) worker.join();
}

void FakeHostedAuthentication::SignInWithAppleCredential(const std::string& identityToken, const std::string& rawNonce,
                                                         const std::string& authorizationCode, SignInCallback onDone) {
    {
        const std::lock_guard lock(mutex_);
        signIns_.push_back({identityToken, rawNonce, authorizationCode});
    }
    // The result is copied now, so changing signInResult later affects only later sign-ins.
    Answer([onDone = std::move(onDone), result = signInResult] { onDone(result); });
}

void FakeHostedAuthentication::GetIdToken(const std::string&, bool forceRefresh, TokenCallback onDone) {
    {
        const std::lock_guard lock(mutex_);
        tokenRequests_.push_back(forceRefresh);
    }
    Answer([onDone = std::move(onDone), answer = token] { onDone(answer); });
}

void FakeHostedAuthentication::Answer(std::function<void()> answer) {
    // The list of workers is changed without the lock, so requests must not be made from several
    // threads at once.
    workers_.emplace_back([this, answer = std::move(answer)] {
        {
            // Released before the answer runs, so a callback may read the recorded lists without
            // blocking on its own thread's lock.
            const std::lock_guard lock(mutex_);
            answerThreads_.push_back(std::this_thread::get_id());
        }
        answer();
    });
}

std::vector<FakeHostedAuthentication::SignIn> FakeHostedAuthentication::SignIns() const {
    const std::lock_guard lock(mutex_);
    return signIns_;
}

std::vector<bool> FakeHostedAuthentication::TokenRequests() const {
    const std::lock_guard lock(mutex_);
    return tokenRequests_;
}

std::vector<std::thread::id> FakeHostedAuthentication::AnswerThreads() const {
    const std::lock_guard lock(mutex_);
    return answerThreads_;
}

} // namespace engine
