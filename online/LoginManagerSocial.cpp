// The social-network login of LoginManager.
#include "online/LoginManager.h"

#include "engine/log/Log.h"
#include "online/AnswerError.h"
#include "online/AnswerFields.h"
#include "online/KestroManager.h"
#include "online/UserServices.h"

namespace online {

// Shares one login step between two paths: run at once when the SDK is ready, or handed to Init to
// run when initialisation completes.
void LoginManager::LogInFB() {
    auto logIn = [this] {
        social_->LogInWithReadPermissions(
            {"email"}, [this](const engine::SocialLoginResult& result) { OnSocialLogInResult(result); });
    };
    if (social_->IsInitialized()) {
        logIn();
        return;
    }
    social_->Init(logIn, [](bool isGameShowing) {
        engine::Log::Info(std::string("Is game showing? ") + (isGameShowing ? "True" : "False"));
    });
}

void LoginManager::OnSocialLogInResult(const engine::SocialLoginResult& result) {
    if (!result.error.empty()) {
        engine::Log::Info("Error Response:\n" + result.error);
        OnFacebookLogInFailed.Raise();
        return;
    }
    // No error and still no session is how a cancelled login shows.
    if (!social_->IsLoggedIn()) {
        engine::Log::Info("Login cancelled by Player");
        OnFacebookLogInFailed.Raise();
        return;
    }
    engine::Log::Info("Login was successful!");
    accessToken = result.accessToken;
    QueryProfile("id,name,email,gender,locale");
}

void LoginManager::QueryProfile(const std::string& fields) {
    social_->GraphGet("me?fields=" + fields,
                      [this](const engine::SocialGraphAnswer& answer) { OnSocialProfile(answer); });
}

void LoginManager::OnSocialProfile(const engine::SocialGraphAnswer& answer) {
    // With exceptions off, an unreadable body gives a discarded value, which is not an object, so
    // id stays empty.
    const Json profile = Json::parse(answer.body, nullptr, false);
    // A profile without "email" (the permission declined) logs in without one.
    std::string id, name, email;
    try {
        if (answer.error.empty() && profile.is_object()) {
            id = RequireText(profile, "id");
            name = OptionalText(profile, "name");
            email = OptionalText(profile, "email");
        }
    } catch (const AnswerError&) {
        // A missing or unusable id then takes the same failure path as an unreadable body.
        id.clear();
    }
    UserServices* users = KestroManager::userServices();
    if (id.empty() || !users) {
        engine::Log::Error("Social login: the profile could not be read");
        OnFacebookLogInFailed.Raise();
        return;
    }
    // Set before the request so its answer finds it: LoginCallback takes it to announce the social
    // success, and a failed login drops it.
    pendingSocial_ = PendingSocialLogin{name, id};
    users->AuthFacebook(id, accessToken, email, name);
}

std::string LoginManager::LoginKind(const std::string& code) const {
    // The session decides first: without one, code "102" is still reported as a Brisko login. The
    // question is whether a session exists, not how this login was made.
    if (!social_->IsLoggedIn()) return "Logged in With Brisko-Services";
    return code == "102" ? "Usuario Creado y Autenticado" : "Logged in With Facebook";
}

} // namespace online
