#pragma once
// An Apple sign-in for tests: supported, it keeps the last request, and the
// test answers it with a credential or an error, delivered at the next
// Update as the real SDK does.

#include "engine/sdk/AppleSignIn.h"

#include <functional>
#include <vector>

namespace engine {

class FakeAppleSignIn : public AppleSignIn {
public:
    bool IsSupported() const override { return true; }
    void LoginWithAppleId(const AppleSignInRequest& request,
                          std::function<void(const AppleSignInCredential&)> onCredential,
                          std::function<void(const AppleSignInError&)> onError) override;
    void Update() override;

    // Answer the last request at the next Update.
    void AnswerCredential(AppleSignInCredential credential);
    void AnswerError(AppleSignInError error);

    std::vector<AppleSignInRequest> requests{};

private:
    std::function<void(const AppleSignInCredential&)> onCredential_;
    std::function<void(const AppleSignInError&)> onError_;
    std::vector<std::function<void()>> answers_;
};

} // namespace engine
