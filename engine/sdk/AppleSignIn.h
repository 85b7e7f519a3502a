#pragma once
// The Apple sign-in SDK as the login uses it: a login that asks for the
// user's full name and e-mail address with a nonce, answering with a
// credential or an error through callbacks that Update delivers on the main
// thread (the login calls it once a frame). Where the platform has no such
// sign-in, IsSupported answers false and the login never offers it.

#include <functional>
#include <optional>
#include <string>

namespace engine {

struct AppleSignInRequest {
    bool fullName = true;
    bool email = true;
    std::string nonce{};
    std::optional<std::string> state{};
};

struct AppleSignInCredential {
    // False for a credential of another kind (a stored password).
    bool isAppleIdCredential = true;
    // Both as UTF-8 texts.
    std::string identityToken{};
    std::string authorizationCode{};
};

struct AppleSignInError {
    std::string domain{};
    std::string message{};
};

class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;

    virtual bool IsSupported() const = 0;
    virtual void LoginWithAppleId(const AppleSignInRequest& request,
                                  std::function<void(const AppleSignInCredential&)> onCredential,
                                  std::function<void(const AppleSignInError&)> onError) = 0;
    // Delivers the answers that arrived since the last call.
    virtual void Update() = 0;
};

} // namespace engine
