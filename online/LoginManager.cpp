/*
 * Runs the account's life cycle: it starts logins, registrations and password recoveries through
 * the users service and turns the answers into the manager's own events. Requests return nothing
 * to their caller; the outcome comes later through the listeners held in kestroEvents_, which must
 * be subscribed before an answer arrives. A successful login or registration is stored first and
 * announced afterwards. pendingSocial_ links a social login to the backend answer it waits for,
 * and logging out removes the stored state before it is announced.
 */
#include "online/LoginManager.h"

#include "engine/device/Network.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "online/AnalyticsManager.h"
#include "online/CallFailure.h"
#include "online/KestroManager.h"
#include "online/SceneInstance.h"
#include "online/UserServices.h"

namespace online {
namespace {

thread_local engine::Ref<LoginManager> storedInstance;

bool NetworkReachable() { return engine::Network::Reachability() != engine::NetworkReachability::NotReachable; }

} // namespace

// An SDK left out falls back to the manager's own unavailable one, so these three pointers are not
// null afterwards and need no check before use.
LoginManager::LoginManager(LoginManagerOptions options)
    : social_(options.social ? options.social : &desktopSocial_),
      platformApple_(options.appleSignIn ? options.appleSignIn : &desktopApple_),
      hosted_(options.hostedAuthentication ? options.hostedAuthentication : &desktopHosted_),
      brandSite_(std::move(options.brandSite)) {}

LoginManager* LoginManager::instance() { return FindSceneInstance(storedInstance); }

// Apple sign-in answers are posted through this queue, so it must exist before a sign-in begins.
void LoginManager::Awake() { mainThread_ = std::make_unique<engine::MainThreadQueue>(GetRuntime()); }

void LoginManager::OnEnable() {
    SuscribeKestroEvents();
    // Null where unsupported, which makes Update and LogInWithApple do nothing.
    apple_ = platformApple_->IsSupported() ? platformApple_ : nullptr;
}

void LoginManager::OnDisable() { kestroEvents_.Clear(); }

void LoginManager::Start() {
    // An empty bag means there was no users service when the component was enabled. Subscribing
    // comes before the automatic login, whose social path ends in a backend answer that needs the
    // listeners.
    if (kestroEvents_.Empty()) SuscribeKestroEvents();
    AutoLogIn();
}

void LoginManager::Update() {
    if (apple_) apple_->Update();
}

void LoginManager::SuscribeKestroEvents() {
    UserServices* users = KestroManager::userServices();
    if (!users) return;
    kestroEvents_.Listen(users->onAuthSuccessfull,
                         [this](const User& user, const std::string& code) { LoginCallback(user, code); });
    kestroEvents_.Listen(users->onAuthFail, [this](const std::string& error) {
        // Otherwise a later e-mail login would announce this failed social login as a success.
        pendingSocial_.reset();
        OnBriskoLogInFailed.Raise(error);
    });
    kestroEvents_.Listen(users->onCreateSuccessfull,
                         [this](const User& user, const std::string& code) { RegisterEmailCallback(user, code); });
    kestroEvents_.Listen(users->onCreateFail,
                         [this](const std::string& error) { OnBriskoRegisterFailed.Raise(error); });
    kestroEvents_.Listen(users->onResetPasswordSuccess,
                         [this](const std::string& message) { OnBriskoResetPasswordSuccess.Raise(message); });
    kestroEvents_.Listen(users->onResetPasswordFail,
                         [this](const std::string& error) { OnBriskoResetPasswordFailed.Raise(error); });
}

void LoginManager::AutoLogIn() {
    if (!NetworkReachable()) return;
    engine::PreferenceStore& preferences = engine::Preferences::Current();
    if (StoredUserRecord::Exists(preferences)) {
        // The record is trusted as stored; a damaged one reads as none.
        if (const std::optional<User> user = StoredUserRecord::Load(preferences)) OnAutoLogIn.Raise(*user);
        // A stored record ends the search even when it is damaged: the social session is not tried
        // then.
        return;
    }
    if (!social_->IsLoggedIn()) return;
    social_->RefreshCurrentAccessToken([this](const engine::SocialLoginResult& result) {
        if (!result.error.empty() || result.accessToken.empty()) {
            engine::Log::Info("Social login: the session's token could not be refreshed");
            return;
        }
        // Set before the query, because OnSocialProfile sends this token to the backend.
        accessToken = result.accessToken;
        QueryProfile("id,name,email");
    });
}

void LoginManager::LogInBrisko(std::string_view email, std::string_view password) {
    if (UserServices* users = KestroManager::userServices())
        users->Auth(email, password);
    else
        FailWithServiceOff(OnBriskoLogInFailed);
}

// The event is captured by reference and raised later, so it must be one that lives to the end of
// the frame, such as a member of this manager. The delay keeps a caller from getting the failure
// inside its own call.
void LoginManager::FailWithServiceOff(base::Event<const std::string&>& failure) {
    RunAtEndOfFrame([&failure] { failure.Raise(std::string(FailureStatus::kServiceOff)); });
}

void LoginManager::LoginCallback(const User& user, const std::string& code) {
    StoredUserRecord::Save(engine::Preferences::Current(), user);
    // The social network's success is told once the backend has accepted it.
    const std::optional<PendingSocialLogin> social = std::exchange(pendingSocial_, std::nullopt);
    // Analytics hears of a login only when somebody listens for it.
    if (OnBriskoLogInSuccess.HasSubscribers()) {
        OnBriskoLogInSuccess.Raise(user, code);
        if (AnalyticsManager* analytics = AnalyticsManager::instance()) {
            analytics->SetUserId(user.id);
            analytics->SendCustomEvent("Logueo de Usuario", 0, {"Login Code: " + code, LoginKind(code)});
        }
    }
    if (social) OnFacebookLogInSuccess.Raise(social->name, social->fbId);
}

void LoginManager::RegisterBriskoUser(std::string_view email, std::string_view password) {
    UserServices* users = KestroManager::userServices();
    if (!users) {
        FailWithServiceOff(OnBriskoRegisterFailed);
        return;
    }
    // The body is printed at once; the password goes no further.
    User user = CreateUser(email, password);
    users->CreateUser(user);
    user.password.clear();
}

User LoginManager::CreateUser(std::string_view email, std::string_view password) const {
    User user{.email = std::string(email), .password = std::string(password), .ipAddress = "0.0.0.0"};
    if (brandSite_) user.profilePicturePath = user.thumbnailPicturePath = *brandSite_ + std::string(kDefaultAvatarPath);
    // An address without "@" leaves the nickname empty; "a@b@c" gives "a".
    if (const std::size_t at = email.find('@'); at != std::string_view::npos) user.nickName = email.substr(0, at);
    return user;
}

void LoginManager::RegisterEmailCallback(const User& user, const std::string& code) {
    StoredUserRecord::Save(engine::Preferences::Current(), user);
    if (!OnBriskoRegisterSuccess.HasSubscribers()) return;
    // Listeners run before the analytics call, so one of them can set currentLoggedUser first.
    OnBriskoRegisterSuccess.Raise(user, code);
    if (AnalyticsManager* analytics = AnalyticsManager::instance()) analytics->RegistrationComplete();
}

void LoginManager::RestorePassword(std::string_view email) {
    if (UserServices* users = KestroManager::userServices())
        users->ResetPassword(email);
    else
        FailWithServiceOff(OnBriskoResetPasswordFailed);
}

void LoginManager::LogOut() {
    if (social_->IsInitialized() && social_->IsLoggedIn()) social_->LogOut();
    accessToken.clear();
    StoredUserRecord::Delete(engine::Preferences::Current());
    if (KestroManager* kestro = KestroManager::instance()) kestro->DeleteSessionToken();
    // Raised last, so listeners run after the access token and the record are gone.
    OnLogOut.Raise();
}

} // namespace online
