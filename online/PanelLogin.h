#pragma once
// The login panel of the main menu: five sub-panels (the login form, the
// logout question, the password-recovery form, the result of an action and
// the loading picture), one shown at a time. It turns presses into
// LoginManager calls, shows LoginManager's outcomes (failures through the
// error maps, in the current language), shows the logged-in user's nickname
// and picture in the menu and opens the brand's pages in the browser (https
// only). Every action that needs the network shows the no-connection notice
// instead when there is none. The password field is masked and emptied when
// the panel opens, after a submit and after a failure. The buttons of logins
// the platform does not offer are hidden, the Apple sign-in's always.
//
// The panel listens to LoginManager only while its object is shown. The
// scene builder (PanelLoginBuilder) sets the references; the main menu sets
// those of its own buttons, nickname and picture, calls
// SuscribeToLogInManager and Init at its first frame and OpenLoginPanel from
// its login button.

#include "base/ConnectionBag.h"
#include "engine/device/BrowserLauncher.h"
#include "engine/http/HttpClient.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/LoginErrorMaps.h"
#include "online/PanelBase.h"
#include "online/SignInCompletion.h"
#include "online/User.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace online {

enum class SubPanel { Login = 0, CloseSession = 1, RecoverPass = 2, Error = 3, Loading = 4 };
// Which brand the panel links to and brands itself for: Tallorina the
// Portuguese, Tallorin the Spanish.
enum class UrlType { Tallorina = 0, Tallorin = 1 };

struct PanelLoginOptions {
    // The brand sites, the registration page's path on them and the social
    // network's picture address (settings); an absent one opens nothing.
    std::optional<std::string> brandSitePortuguese{};
    std::optional<std::string> brandSiteSpanish{};
    std::optional<std::string> registrationPage{};
    std::optional<std::string> socialGraphUrl{};
    engine::BrowserLauncher browser{};
    // The client of the picture downloads; not owned. None: no pictures.
    engine::HttpClient* http = nullptr;
};

class PanelLogin : public PanelBase {
public:
    static constexpr std::size_t kSubPanels = 5;
    static constexpr std::string_view kSocialPictureSuffix = "/picture?width=80&height=80";

    explicit PanelLogin(PanelLoginOptions options = {});

    // Called by the main menu.
    void SuscribeToLogInManager();
    void UnsuscribeToLogInManager();
    void Init();
    void OpenLoginPanel();

    // Bound to the panel's buttons.
    void LogInWithEmail();
    void LogInWithFB();
    void LogInWithApple();
    void RestorePassword();
    void Logout();
    void OpenRegistrationWeb();
    void OpenTermsAndConditions();
    void OpenPrivacyPolitics();
    void OpenCloseSessionPanel();
    void OpenPassRecoveryPanel() { OpenPanel(SubPanel::RecoverPass); }
    // ClosePanel of that sub-panel; 0 (Login) also hides the panel.
    void ClosePanel(int number);
    void OpenPanel(int number) { OpenPanel(static_cast<SubPanel>(number)); }

    // The brand's site, or "" for no brand.
    std::string UrlToOpen() const;
    // Without network: the no-connection notice, sub-panels unchanged.
    void OpenPanel(SubPanel subPanel);
    // Serves confirmations as well as errors.
    void OpenErrorPanel(const std::string& errorTitle, const std::string& errorMsg);
    // Hides the sub-panel; for any but Login, the Login sub-panel shows.
    void ClosePanel(SubPanel subPanel);
    void SetLoggedUser(const User& user);
    void SetNotLogged();
    static std::string handleErrorCode(std::string_view errorCode, ErrorEventType errorType) {
        return LoginErrorMaps::handleErrorCode(errorCode, errorType);
    }

    std::array<engine::Ref<engine::SceneObject>, kSubPanels> panels;
    engine::Ref<engine::Image> loadingIcon;
    // [0] for the Portuguese brand, [1] for the Spanish brand.
    std::array<std::shared_ptr<engine::Sprite>, 2> loadingImages;
    UrlType WebToOpen = UrlType::Tallorin;
    engine::Ref<engine::Text> login_tyc;
    engine::Ref<engine::SceneObject> AppleLogInButton;
    engine::Ref<engine::SceneObject> FacebookLogInButton;
    engine::Ref<engine::InputField> login_EmailInputField;
    engine::Ref<engine::InputField> login_PasswordInputField;
    engine::Ref<engine::InputField> restore_RestorePassweordEmail;
    engine::Ref<engine::Text> resultTitle;
    engine::Ref<engine::Text> resultMessage;
    engine::Ref<engine::SceneObject> NoConnectionPopup;
    // The main menu's.
    engine::Ref<engine::SceneObject> LogInBtn;
    engine::Ref<engine::SceneObject> LogOutBtn;
    engine::Ref<engine::SceneObject> OptionsLogout;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Image> playerAvatar;
    std::shared_ptr<engine::Sprite> img_defaultAvatar;
    bool SubscribedToEvents = false;

    // Brands the panel and hides the unavailable logins' buttons; hides the
    // panel when no user record is stored.
    void Start() override;
    void OnEnable() override { SuscribeToLogInManager(); }
    void OnDisable() override { UnsuscribeToLogInManager(); }

private:
    void ShowNoConnection();
    // The error panel with the localized title and the mapped message.
    void ShowFailure(const std::string& error, ErrorEventType type);
    void OnFirebaseLogIn(const SignInCompletion& handle, const std::optional<std::string>& token);
    void OpenBrandPage(std::string_view path);
    void Download(const std::string& url);
    static void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);
    static void Empty(const engine::Ref<engine::InputField>& field);

    PanelLoginOptions options_;
    base::ConnectionBag loginEvents_;
};

} // namespace online
