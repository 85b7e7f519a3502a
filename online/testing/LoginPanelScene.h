#pragma once
// A test scene of the login panel: the test host with a pumped HTTP client,
// the toolkit drawing headless into a window of the given size, the
// preference file and the token file in a data folder that outlives the
// scene (so a second scene on the same folder is the game's next start),
// the localization, KestroManager against the scripted backend,
// LoginManager, the main menu's buttons, nickname and picture (the default
// one to start with), and the
// panel built by its builder. Links go to a recorder instead of the
// browser. Start plays the menu's first frame. Presses go through the
// pointer at the middle of the shown object, as a player's would.

#include "app/GamePictures.h"
#include "app/Language.h"
#include "engine/render/RenderSurface.h"
#include "engine/render/Screenshot.h"
#include "engine/secrets/FileSecretStore.h"
#include "engine/sdk/AppleSignIn.h"
#include "engine/sdk/HostedAuthentication.h"
#include "engine/sdk/SocialLoginSdk.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "online/KestroManager.h"
#include "online/LoginManager.h"
#include "online/PanelLogin.h"
#include "online/testing/BackendTestServer.h"
#include "online/testing/ServiceTestHarness.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace online {

struct LoginPanelSceneOptions {
    std::filesystem::path dataFolder{};
    app::Language language = app::Language::English;
    int width = 1080;
    int height = 1920;
    // None: the desktop's.
    engine::SocialLoginSdk* social = nullptr;
    engine::AppleSignIn* appleSignIn = nullptr;
    engine::HostedAuthentication* hostedAuthentication = nullptr;
};

class LoginPanelScene {
public:
    static constexpr const char* kBrandSite = "https://brand.example.test";
    static constexpr const char* kRegistrationPage = "registro";

    LoginPanelScene(const BackendTestServer& server, const std::string& credential, LoginPanelSceneOptions options);

    // The menu's first frame: SuscribeToLogInManager and Init, after a frame.
    void Start();
    // The middle of a shown object, in canvas units; none when it is not shown.
    std::optional<engine::Vector2> MiddleOf(const engine::SceneObject& object);
    engine::Vector2 PixelOf(engine::Vector2 canvasPoint) const;
    // A tap at the middle of the object, which must be shown.
    void TapOn(const engine::SceneObject& object);
    void TapOn(const engine::Component& component) { TapOn(component.GetObject()); }
    // Taps the field and types the text into it.
    void TypeInto(const engine::InputField& field, std::string_view text);
    // The first object of the panel or the notice with this name that is shown.
    engine::SceneObject& Shown(std::string_view name);
    // Runs frames until the condition holds (bounded).
    bool RunUntil(const std::function<bool()>& condition) { return harness.RunUntil(condition); }
    // The frame drawn, written into the build tree's screenshots folder.
    engine::Screenshot Shoot(const std::string& name);

    std::filesystem::path PreferenceFile() const;
    std::filesystem::path TokenFile() const;

    ServiceTestHarness harness;
    engine::FileSecretStore tokens;
    std::unique_ptr<engine::RenderSurface> surface;
    engine::UiSystem ui;
    std::vector<std::vector<std::string>> openedLinks;
    KestroManager* kestro = nullptr;
    LoginManager* login = nullptr;
    PanelLogin* panel = nullptr;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* logInButton = nullptr;
    engine::SceneObject* logOutButton = nullptr;
    engine::SceneObject* optionsLogout = nullptr;
    engine::Text* playerName = nullptr;
    engine::Image* playerAvatar = nullptr;
    const std::shared_ptr<engine::Sprite> defaultAvatar =
        engine::Sprite::Solid(2, 2, engine::Color::White(), "default avatar");

private:
    void BuildMenu();

    std::filesystem::path dataFolder_;
    std::unique_ptr<app::GamePictures> pictures_;
};

} // namespace online
