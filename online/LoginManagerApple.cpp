// The Apple sign-in of LoginManager: the Apple credential is handed to the
// hosted authentication service, whose answers (from any thread) are
// handed to the main thread before anything else is done with them.
#include "online/LoginManager.h"

#include "engine/crypto/SecureRandom.h"
#include "engine/crypto/Sha256.h"
#include "engine/log/Log.h"

#include <stdexcept>

namespace online {
namespace {

// 0-9, A-Z without W, a-z, then "-", "." and "_".
constexpr std::string_view kNonceAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
static_assert(kNonceAlphabet.size() == 64);

} // namespace

// Draws 16 random bytes at a time and keeps those below 64 as alphabet indexes, so each character
// is equally likely. About one byte in four is kept: 32 characters take roughly eight draws on
// average. Once the length is reached, the rest of a draw is ignored.
std::string LoginManager::GenerateRandomString(int length) {
    // Checked before the casts, where -1 would become a huge size.
    if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
    std::string text;
    text.reserve(static_cast<std::size_t>(length));
    while (text.size() < static_cast<std::size_t>(length))
        for (const std::uint8_t byte : engine::SecureRandom::Bytes(16))
            if (byte < kNonceAlphabet.size() && text.size() < static_cast<std::size_t>(length))
                text += kNonceAlphabet[byte];
    return text;
}

std::string LoginManager::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return engine::Sha256::Hex(rawNonce);
}

void LoginManager::LogInWithApple() {
    if (!apple_) return;
    // The handle travels with the callback as well as in the member, so a later sign-in can
    // replace signInCompleted without touching this one's result. Apple gets only the digest of
    // the nonce and the hosted service the raw text, which lets the service tie the identity token
    // to this request.
    auto handle = std::make_shared<SignInCompletion>();
    signInCompleted = handle;
    std::string rawNonce = GenerateRandomString(32);
    const engine::AppleSignInRequest request{.nonce = GenerateSHA256NonceFromRawNonce(rawNonce)};
    apple_->LoginWithAppleId(
        request,
        [this, rawNonce, handle](const engine::AppleSignInCredential& credential) {
            OnAppleCredential(credential, rawNonce, handle);
        },
        [this](const engine::AppleSignInError& error) { OnAppleError(error); });
}

void LoginManager::OnAppleError(const engine::AppleSignInError& error) {
    FailedSinginWithApple.Raise();
    engine::Log::Error("Failed to Login With Apple: " + error.domain);
}

void LoginManager::OnAppleCredential(const engine::AppleSignInCredential& credential, const std::string& rawNonce,
                                     std::shared_ptr<SignInCompletion> handle) {
    if (!credential.isAppleIdCredential) return;
    // The answering thread only moves the result into a posted task; the handle and the events are
    // touched on the main thread.
    hosted_->SignInWithAppleCredential(
        credential.identityToken, rawNonce, credential.authorizationCode,
        [poster = mainThread_->Poster(), this, handle](engine::HostedSignInResult result) {
            poster.Post([this, handle, result = std::move(result)] { OnHostedSignIn(result, handle); });
        });
}

void LoginManager::OnHostedSignIn(const engine::HostedSignInResult& result, std::shared_ptr<SignInCompletion> handle) {
    switch (result.outcome) {
    case engine::HostedSignInOutcome::Cancelled:
        FailedSinginWithApple.Raise();
        // The handle is settled before SignInCallback, whose listeners read its state.
        handle->Cancel();
        SignInCallback.Raise(*handle, std::nullopt);
        return;
    case engine::HostedSignInOutcome::Failed:
        FailedSinginWithApple.Raise();
        if (result.error) engine::Log::Error("Apple sign-in failed: " + *result.error);
        handle->Fail(result.error);
        SignInCallback.Raise(*handle, std::nullopt);
        return;
    case engine::HostedSignInOutcome::Succeeded:
        // SignInCallback waits for the token answer. Without a token it still comes, with a
        // resolved handle and no value.
        handle->Resolve(result.userId);
        hosted_->GetIdToken(
            result.userId, true, [poster = mainThread_->Poster(), this, handle](std::optional<std::string> token) {
                poster.Post([this, handle, token = std::move(token)] { SignInCallback.Raise(*handle, token); });
            });
        return;
    }
}

} // namespace online
