#pragma once
// The desktop's Apple sign-in: there is none, so it reports itself
// unsupported; asked anyway, it answers with an error at the next Update.

#include "engine/sdk/AppleSignIn.h"

#include <vector>

namespace engine {

class UnavailableAppleSignIn : public AppleSignIn {
public:
    static constexpr const char* kDomain = "Unsupported platform";

    bool IsSupported() const override { return false; }
    void LoginWithAppleId(const AppleSignInRequest& request,
                          std::function<void(const AppleSignInCredential&)> onCredential,
                          std::function<void(const AppleSignInError&)> onError) override;
    void Update() override;

private:
    std::vector<std::function<void(const AppleSignInError&)>> pending_;
};

} // namespace engine
