#pragma once
// The optional account of the game: the automatic login at start, the e-mail
// and password login, the social-network login, the Apple sign-in through the
// hosted authentication service, e-mail registration, the password-recovery
// mail and logout. It turns the answers of the SDKs and of UserServices into
// its own events, which the login panel shows; it keeps the logged-in user's
// record in the preference store ("UserDataPrefs", no password) and tells the
// analytics facade who logged in. One per run, found by its accessor; it
// holds no screen. No log line carries a token, the record, a password or a
// request body.
//
// The SDKs are the platform's: on the desktop there is no social network
// and no Apple sign-in, which IsSocialLoginAvailable and
// IsAppleSignInAvailable tell the panel.
//
// Files: LoginManager.cpp (lifecycle, automatic login, e-mail login,
// registration, recovery, logout), LoginManagerSocial.cpp (the social
// network), LoginManagerApple.cpp (the Apple sign-in and its nonces).

#include "base/ConnectionBag.h"
#include "base/Event.h"
#include "engine/runtime/Component.h"
#include "engine/sdk/AppleSignIn.h"
#include "engine/sdk/HostedAuthentication.h"
#include "engine/sdk/SocialLoginSdk.h"
#include "engine/sdk/UnavailableAppleSignIn.h"
#include "engine/sdk/UnavailableHostedAuthentication.h"
#include "engine/sdk/UnavailableSocialLoginSdk.h"
#include "engine/threads/MainThreadQueue.h"
#include "online/SignInCompletion.h"
#include "online/StoredUserRecord.h"
#include "online/User.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace online {

struct LoginManagerOptions {
    // Not owned; each must outlive the manager. None: the desktop's own,
    // which are unavailable.
    engine::SocialLoginSdk* social = nullptr;
    engine::AppleSignIn* appleSignIn = nullptr;
    engine::HostedAuthentication* hostedAuthentication = nullptr;
    // The brand site, whose default avatar a new account gets.
    std::optional<std::string> brandSite{};
};

class LoginManager : public engine::Component {
public:
    static constexpr std::string_view USERDATAPREF_KEY = StoredUserRecord::USERDATAPREF_KEY;
    static constexpr std::string_view kDefaultAvatarPath = "/images/usr-default.png";

    explicit LoginManager(LoginManagerOptions options = {});

    // The stored instance; when none is stored, the first LoginManager of
    // the loaded scenes, stored and kept across scene loads. Null when none.
    static LoginManager* instance();

    // With network reachability: the stored record's user through
    // OnAutoLogIn (no request is sent), or else, with a live social session,
    // the social login from a refreshed token.
    void AutoLogIn();
    void LogInBrisko(std::string_view email, std::string_view password);
    void LogInFB();
    // Only where the Apple sign-in exists.
    void LogInWithApple();
    void RegisterBriskoUser(std::string_view email, std::string_view password);
    // A new account: the e-mail, the password, the brand's default avatar
    // as both pictures, the nickname before the first "@", address "0.0.0.0".
    User CreateUser(std::string_view email, std::string_view password) const;
    void RestorePassword(std::string_view email);
    // Logs out of the social network when it has a session, deletes the
    // stored record and the session token, then raises OnLogOut.
    void LogOut();

    bool IsSocialLoginAvailable() const { return social_->IsAvailable(); }
    bool IsAppleSignInAvailable() const { return apple_ != nullptr; }

    // length characters drawn from a secure random source over the 64
    // characters 0-9, A-Z without W, a-z, "-", "." and "_"; throws
    // std::invalid_argument for a length below 1.
    static std::string GenerateRandomString(int length);
    // The SHA-256 digest of the text as 64 lower-case hexadecimal digits.
    static std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

    // The social network's access token; in memory only.
    std::string accessToken;
    // The logged-in user; set and cleared by the login panel.
    std::optional<User> currentLoggedUser;
    // The Apple sign-in's pending result (a fresh one per sign-in).
    std::shared_ptr<SignInCompletion> signInCompleted;

    base::Event<const std::string&, const std::string&> OnFacebookLogInSuccess;
    base::Event<> OnFacebookLogInFailed;
    base::Event<const User&, const std::string&> OnBriskoLogInSuccess;
    base::Event<const std::string&> OnBriskoLogInFailed;
    base::Event<const User&, const std::string&> OnBriskoRegisterSuccess;
    base::Event<const std::string&> OnBriskoRegisterFailed;
    base::Event<const std::string&> OnBriskoResetPasswordSuccess;
    base::Event<const std::string&> OnBriskoResetPasswordFailed;
    base::Event<const User&> OnAutoLogIn;
    base::Event<> OnLogOut;
    // The Apple sign-in's outcome, exactly once per sign-in, on the main
    // thread: the handle and the fresh identity token (none unless resolved
    // and a token was had).
    base::Event<const SignInCompletion&, const std::optional<std::string>&> SignInCallback;
    base::Event<> FailedSinginWithApple;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Subscribes when the users service came after the manager, then AutoLogIn.
    void Start() override;
    void Update() override;

private:
    struct PendingSocialLogin {
        std::string name;
        std::string fbId;
    };

    void SuscribeKestroEvents();
    void LoginCallback(const User& user, const std::string& code);
    void RegisterEmailCallback(const User& user, const std::string& code);
    // Raises the failure at the end of the frame when the users service is off.
    void FailWithServiceOff(base::Event<const std::string&>& failure);

    void OnSocialLogInResult(const engine::SocialLoginResult& result);
    void QueryProfile(const std::string& fields);
    void OnSocialProfile(const engine::SocialGraphAnswer& answer);
    std::string LoginKind(const std::string& code) const;

    void OnAppleCredential(const engine::AppleSignInCredential& credential, const std::string& rawNonce,
                           std::shared_ptr<SignInCompletion> handle);
    void OnAppleError(const engine::AppleSignInError& error);
    void OnHostedSignIn(const engine::HostedSignInResult& result, std::shared_ptr<SignInCompletion> handle);

    engine::UnavailableSocialLoginSdk desktopSocial_;
    engine::UnavailableAppleSignIn desktopApple_;
    engine::UnavailableHostedAuthentication desktopHosted_;
    engine::SocialLoginSdk* social_;
    engine::AppleSignIn* platformApple_;
    engine::HostedAuthentication* hosted_;
    std::optional<std::string> brandSite_;

    // Taken when the component is enabled, where the platform supports it.
    engine::AppleSignIn* apple_ = nullptr;
    std::unique_ptr<engine::MainThreadQueue> mainThread_;
    base::ConnectionBag kestroEvents_;
    // A social login whose backend answer has not come yet.
    std::optional<PendingSocialLogin> pendingSocial_;
};

} // namespace online
