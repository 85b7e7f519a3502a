/*
 * Runs the login panel as a round trip. A press checks the network, calls LoginManager and
 * returns; the outcome comes back through the handlers that SuscribeToLogInManager registers.
 * Logins that succeed pass through SetLoggedUser, which stores the user and hides the panel, while
 * messages pass through OpenErrorPanel. The handlers must be registered before Init, because Init
 * can start an automatic login that answers through them.
 */
#include "online/PanelLogin.h"

#include "app/LocalizationManager.h"
#include "engine/device/Network.h"
#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"
#include "online/ImageDownloader.h"
#include "online/KestroManager.h"
#include "online/LoginManager.h"
#include "online/PercentEncoding.h"
#include "online/StoredUserRecord.h"
#include "online/UserServices.h"

namespace online {
namespace {

bool NetworkReachable() { return engine::Network::Reachability() != engine::NetworkReachability::NotReachable; }

std::string Localized(std::string_view key) {
    const app::LocalizationManager* localization = app::LocalizationManager::Instance();
    // Without a manager the key itself becomes the text, so a label reads "logIn_title_error"
    // rather than staying blank.
    return localization ? localization->GetLocalizedValue(key) : std::string(key);
}

} // namespace

PanelLogin::PanelLogin(PanelLoginOptions options) : options_(std::move(options)) {}

// An unset reference is skipped, so callers need no null checks of their own.
void PanelLogin::SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void PanelLogin::Empty(const engine::Ref<engine::InputField>& field) {
    if (field) field->SetText("");
}

void PanelLogin::Start() {
    // Hiding does not end Start: the branding below is still applied, ready for the next time the
    // panel is shown.
    if (!StoredUserRecord::Exists(engine::Preferences::Current())) Show(false);
    const bool portuguese = WebToOpen == UrlType::Tallorina;
    // The default brand, Tallorin, makes portuguese false and so picks loadingImages[1]. A missing
    // picture leaves the icon's present sprite in place.
    if (loadingIcon && loadingImages[portuguese ? 0 : 1]) loadingIcon->sprite = loadingImages[portuguese ? 0 : 1];
    if (login_tyc) login_tyc->SetText(Localized(portuguese ? "logIn_tyc_tallorina" : "logIn_tyc_tallorin"));
    const LoginManager* login = LoginManager::instance();
    SetShown(FacebookLogInButton, login && login->IsSocialLoginAvailable());
    SetShown(AppleLogInButton, false);
}

void PanelLogin::SuscribeToLogInManager() {
    LoginManager* login = LoginManager::instance();
    // Both OnEnable and the main menu call this. The flag makes the second call do nothing;
    // otherwise each event would be handled twice.
    if (SubscribedToEvents || !login) return;
    loginEvents_.Listen(login->OnBriskoLogInSuccess, [this](const User& user, const std::string&) {
        SetLoggedUser(user);
        // The enum overload is chosen here, which switches sub-panels only. This call turns
        // panels[0] off; the next turns panels[4] off and panels[0] on again, so the form is the
        // one left active inside the hidden panel.
        ClosePanel(SubPanel::Login);
        ClosePanel(SubPanel::Loading);
    });
    loginEvents_.Listen(login->OnBriskoLogInFailed,
                        [this](const std::string& error) { ShowFailure(error, ErrorEventType::Login); });
    loginEvents_.Listen(login->OnBriskoRegisterSuccess, [this](const User& user, const std::string&) {
        OpenErrorPanel(Localized("last_register_step_title"), Localized("last_register_step_text"));
        SetLoggedUser(user);
    });
    loginEvents_.Listen(login->OnBriskoRegisterFailed,
                        [this](const std::string& error) { ShowFailure(error, ErrorEventType::Register); });
    // The recovery form closes first, so that the confirmation shows alone.
    loginEvents_.Listen(login->OnBriskoResetPasswordSuccess, [this](const std::string&) {
        ClosePanel(SubPanel::RecoverPass);
        OpenErrorPanel(Localized("logIn_congratulations"), Localized("logIn_mailSended"));
    });
    loginEvents_.Listen(login->OnBriskoResetPasswordFailed,
                        [this](const std::string& error) { ShowFailure(error, ErrorEventType::Generic); });
    loginEvents_.Listen(login->OnAutoLogIn, [this](const User& user) {
        SetLoggedUser(user);
        ClosePanel(SubPanel::Login);
    });
    loginEvents_.Listen(login->OnLogOut, [this] { SetNotLogged(); });
    // This event only fetches the picture and does not set the logged user. An id of 42 gives the
    // configured address, then "42", then the suffix; encoding keeps reserved characters in an id
    // from altering the address.
    loginEvents_.Listen(login->OnFacebookLogInSuccess, [this](const std::string&, const std::string& fbId) {
        if (options_.socialGraphUrl)
            Download(*options_.socialGraphUrl + PercentEncode(fbId) + std::string(kSocialPictureSuffix));
    });
    loginEvents_.Listen(login->OnFacebookLogInFailed,
                        [this] { OpenErrorPanel(Localized("logIn_title_error"), Localized("logIn_txt_error_r_500")); });
    loginEvents_.Listen(login->SignInCallback,
                        [this](const SignInCompletion& handle, const std::optional<std::string>& token) {
                            OnFirebaseLogIn(handle, token);
                        });
    // Closing the loading picture that LogInWithApple opened also brings the login form back.
    loginEvents_.Listen(login->FailedSinginWithApple, [this] { ClosePanel(SubPanel::Loading); });
    SubscribedToEvents = true;
}

void PanelLogin::UnsuscribeToLogInManager() {
    if (!SubscribedToEvents || !LoginManager::instance()) return;
    loginEvents_.Clear();
    // Left true, this would make the next OnEnable return early and the panel would stay deaf to
    // events.
    SubscribedToEvents = false;
}

void PanelLogin::Init() {
    LoginManager* login = LoginManager::instance();
    // A user already held by LoginManager is displayed directly, with no second login.
    if (login && login->currentLoggedUser) {
        SetLoggedUser(*login->currentLoggedUser);
        return;
    }
    SetShown(OptionsLogout, false);
    SetShown(LogOutBtn, false);
    if (login) login->AutoLogIn();
}

void PanelLogin::OpenLoginPanel() {
    if (!NetworkReachable()) {
        ShowNoConnection();
        Show(false);
        return;
    }
    Show(true);
    Empty(login_EmailInputField);
    Empty(login_PasswordInputField);
    OpenPanel(SubPanel::Login);
}

void PanelLogin::ShowNoConnection() { SetShown(NoConnectionPopup, true); }

void PanelLogin::ShowFailure(const std::string& error, ErrorEventType type) {
    // Only the password is cleared; the typed email stays for another try.
    Empty(login_PasswordInputField);
    // handleErrorCode yields a localization key, not display text, hence the second lookup.
    OpenErrorPanel(Localized("logIn_title_error"), Localized(handleErrorCode(error, type)));
}

void PanelLogin::LogInWithEmail() {
    if (!NetworkReachable()) {
        ShowNoConnection();
        return;
    }
    if (!login_EmailInputField || !login_PasswordInputField) return;
    const std::string& email = login_EmailInputField->GetText();
    const std::string& password = login_PasswordInputField->GetText();
    if (email.empty() || password.empty()) return;
    if (LoginManager* login = LoginManager::instance()) login->LogInBrisko(email, password);
    // Emptying comes after the call because password may refer to the field's own text.
    Empty(login_PasswordInputField);
}

void PanelLogin::LogInWithFB() {
    if (!NetworkReachable()) {
        ShowNoConnection();
        return;
    }
    if (LoginManager* login = LoginManager::instance()) login->LogInFB();
}

void PanelLogin::LogInWithApple() {
    if (!NetworkReachable()) {
        ShowNoConnection();
        return;
    }
    if (LoginManager* login = LoginManager::instance()) login->LogInWithApple();
    OpenPanel(SubPanel::Loading);
}

void PanelLogin::RestorePassword() {
    if (!NetworkReachable()) {
        ShowNoConnection();
        return;
    }
    if (!restore_RestorePassweordEmail || restore_RestorePassweordEmail->GetText().empty()) return;
    if (LoginManager* login = LoginManager::instance())
        login->RestorePassword(restore_RestorePassweordEmail->GetText());
}

void PanelLogin::Logout() {
    // The menu is not touched here; it changes in SetNotLogged, when OnLogOut arrives.
    if (LoginManager* login = LoginManager::instance()) login->LogOut();
}

std::string PanelLogin::UrlToOpen() const {
    const std::optional<std::string>& site =
        WebToOpen == UrlType::Tallorina ? options_.brandSitePortuguese : options_.brandSiteSpanish;
    return site.value_or("");
}

void PanelLogin::OpenBrandPage(std::string_view path) {
    const std::string site = UrlToOpen();
    // An empty site would leave a bare path such as "/privacidad" as the address.
    if (site.empty()) {
        engine::Log::Warning("Login panel: no brand site is configured; the page is not opened");
        return;
    }
    options_.browser.Open(site + std::string(path));
}

void PanelLogin::OpenRegistrationWeb() {
    if (!options_.registrationPage) {
        engine::Log::Warning("Login panel: no registration page is configured; the page is not opened");
        return;
    }
    // The slash is added here, so the setting is expected without one: "signup" becomes "/signup"
    // after the site.
    OpenBrandPage("/" + *options_.registrationPage);
}

void PanelLogin::OpenTermsAndConditions() { OpenBrandPage("/terminosycondiciones"); }

void PanelLogin::OpenPrivacyPolitics() { OpenBrandPage("/privacidad"); }

void PanelLogin::OpenCloseSessionPanel() {
    // The panel is hidden after a login, and OpenPanel switches sub-panels only. Activating the
    // object also runs OnEnable, so the logout event finds its listener.
    Show(true);
    OpenPanel(SubPanel::CloseSession);
}

void PanelLogin::ClosePanel(int number) {
    const auto subPanel = static_cast<SubPanel>(number);
    ClosePanel(subPanel);
    if (subPanel == SubPanel::Login) Show(false);
}

void PanelLogin::OpenPanel(SubPanel subPanel) {
    if (!NetworkReachable()) {
        ShowNoConnection();
        return;
    }
    // One pass keeps a single sub-panel active: RecoverPass turns index 2 on and 0, 1, 3 and 4
    // off. A number outside 0 to 4 matches none and turns all five off.
    for (std::size_t index = 0; index < kSubPanels; ++index)
        SetShown(panels[index], index == static_cast<std::size_t>(subPanel));
}

void PanelLogin::OpenErrorPanel(const std::string& errorTitle, const std::string& errorMsg) {
    if (resultTitle) resultTitle->SetText(errorTitle);
    if (resultMessage) resultMessage->SetText(errorMsg);
    // The texts are already set at this point, but without network only the no-connection notice
    // appears.
    OpenPanel(SubPanel::Error);
}

void PanelLogin::ClosePanel(SubPanel subPanel) {
    const auto index = static_cast<std::size_t>(subPanel);
    // The bound matters because the int overload casts unchecked numbers: 7 closes nothing here,
    // yet still shows the login form below.
    if (index < kSubPanels) SetShown(panels[index], false);
    if (subPanel != SubPanel::Login) SetShown(panels[static_cast<std::size_t>(SubPanel::Login)], true);
}

void PanelLogin::SetLoggedUser(const User& user) {
    // When Init calls, user is this stored value itself, so it is assigned onto itself.
    if (LoginManager* login = LoginManager::instance()) login->currentLoggedUser = user;
    SetShown(LogInBtn, false);
    SetShown(OptionsLogout, true);
    SetShown(LogOutBtn, true);
    if (playerName) playerName->SetText(user.nickName);
    // An empty path leaves the current avatar untouched.
    if (!user.profilePicturePath.empty()) Download(user.profilePicturePath);
    engine::Preferences::Current().Save();
    Show(false);
}

void PanelLogin::SetNotLogged() {
    SetShown(OptionsLogout, false);
    SetShown(LogOutBtn, false);
    SetShown(LogInBtn, true);
    if (playerName) playerName->SetText("");
    // Replaces a picture downloaded for the previous user.
    if (playerAvatar) playerAvatar->sprite = img_defaultAvatar;
    if (LoginManager* login = LoginManager::instance()) login->currentLoggedUser.reset();
    engine::Preferences::Current().Save();
}

void PanelLogin::Download(const std::string& url) {
    // Without an avatar image or a client no request is made.
    if (playerAvatar && options_.http) ImageDownloader::GetImageByUrl(GetRuntime(), *options_.http, url, *playerAvatar);
}

void PanelLogin::OnFirebaseLogIn(const SignInCompletion& handle, const std::optional<std::string>& token) {
    switch (handle.GetState()) {
    case SignInCompletion::State::Cancelled:
        OpenErrorPanel(Localized("logIn_title_error"), Localized("logIn_txt_error_r_500"));
        return;
    case SignInCompletion::State::Failed:
        // This error is displayed as it comes, without the error maps or localization; with no
        // error text nothing opens.
        if (handle.Error()) OpenErrorPanel(Localized("logIn_title_error"), *handle.Error());
        return;
    case SignInCompletion::State::Resolved:
        if (!token || token->empty()) {
            engine::Log::Error("Web token is null, returning");
            return;
        }
        // A resolved sign-in is not yet a login in this panel: the user id and token go on to
        // UserServices, and SetLoggedUser is not called here.
        if (UserServices* users = KestroManager::userServices()) users->AuthFirebase(handle.UserId(), *token);
        return;
    case SignInCompletion::State::Pending:
        return;
    }
}

} // namespace online
