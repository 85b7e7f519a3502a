/*
 * Builds a login panel with its managers and menu, then drives it through the host's pointer and
 * keyboard input. The constructor goes from storage to runtime, managers, canvas, menu and panel,
 * each step using what earlier ones made; Start must follow before the panel is used. A tap takes
 * an object found by Shown, gets its middle in canvas units from MiddleOf, turns that into window
 * pixels and runs a frame.
 */
#include "online/testing/LoginPanelScene.h"

#include "app/BuiltInLanguageTables.h"
#include "app/LocalizationManager.h"
#include "engine/device/Network.h"
#include "engine/storage/JsonFilePreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/RectTransform.h"
#include "online/PanelLoginBuilder.h"

#include <glm/vec4.hpp>
#include <gtest/gtest.h>

#include <functional>

namespace online {
namespace {

// Every object under the root, depth first.
engine::SceneObject* FindShown(engine::SceneObject& root, std::string_view name) {
    // An inactive object ends the search of its whole branch, so a hidden object does not mask a
    // shown one of the same name further on.
    if (!root.IsActiveInHierarchy()) return nullptr;
    if (root.GetName() == name) return &root;
    for (engine::SceneObject* child : root.GetChildren())
        if (engine::SceneObject* found = FindShown(*child, name)) return found;
    return nullptr;
}

} // namespace

// Members are built in the order the class declares them: the harness before ui, which takes its
// runtime, and dataFolder_ after tokens, which is why tokens reads the folder from options. The
// server is not kept, only its address, so it has to run for as long as the scene sends requests.
LoginPanelScene::LoginPanelScene(const BackendTestServer& server, const std::string& credential,
                                 LoginPanelSceneOptions options)
    : tokens(options.dataFolder / engine::FileSecretStore::kDefaultFileName),
      surface(engine::RenderSurface::CreateHeadless(options.width, options.height)), ui(harness.GetRuntime()),
      dataFolder_(options.dataFolder) {
    // Installed before the managers exist, so what they read or write while starting goes to this
    // scene's file.
    engine::Preferences::Install(std::make_unique<engine::JsonFilePreferenceStore>(PreferenceFile()));
    // A fixed reply, so the tests do not depend on the machine's own network.
    engine::Network::SetProbe([] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; });
    ui.AttachSurface(surface.get());
    engine::Runtime& runtime = harness.GetRuntime();
    // The scene is left empty because its objects are made by hand below.
    runtime.AddScene("MainMenu", [](engine::Scene&) {});
    runtime.Start();

    const engine::Resources assets(engine::Resources::DefaultAssetsFolder());
    engine::SceneObject& managers = runtime.CreateObject("Managers");
    managers.AddComponent<app::LocalizationManager>(app::LocalizationManagerOptions{
        .gameLanguage = options.language, .localizationSettings = {app::BuiltInLanguageTables::Load(assets)}});
    // Users and social graph share one server and differ by path: the base address ends with "/",
    // so graph requests fall under "/graph/" and can be scripted apart.
    const engine::ServiceSettings settings{.usersUrl = server.BaseUrl(),
                                           .clientCredential = credential,
                                           .brandSiteSpanish = kBrandSite,
                                           .registrationPage = kRegistrationPage,
                                           .socialGraphUrl = server.BaseUrl() + "graph/"};
    kestro = &managers.AddComponent<KestroManager>(
        KestroManagerOptions{.http = &harness.Http(), .tokens = &tokens, .settings = settings});
    login =
        &managers.AddComponent<LoginManager>(LoginManagerOptions{.social = options.social,
                                                                 .appleSignIn = options.appleSignIn,
                                                                 .hostedAuthentication = options.hostedAuthentication,
                                                                 .brandSite = kBrandSite});

    canvas = &runtime.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // Needs canvas to be set, as the menu objects are created as its children.
    BuildMenu();
    const engine::ScreenFit fit =
        engine::ScreenFit::For(static_cast<float>(options.width), static_cast<float>(options.height));
    pictures_ = std::make_unique<app::GamePictures>(assets, fit.scale);
    PanelLoginOptions panelOptions{.brandSiteSpanish = settings.brandSiteSpanish,
                                   .registrationPage = settings.registrationPage,
                                   .socialGraphUrl = settings.socialGraphUrl,
                                   .browser =
                                       engine::BrowserLauncher([this](const std::vector<std::string>& arguments) {
                                           // Returning true reports the link as opened, though it
                                           // is only recorded. The callback holds this scene's
                                           // address, so the scene must stay in place while the
                                           // panel lives.
                                           openedLinks.push_back(arguments);
                                           return true;
                                       }),
                                   .http = &harness.Http()};
    panel = &PanelLoginBuilder(runtime, *pictures_)
                 .Build(*canvas, std::move(panelOptions), UrlType::Tallorin, login->IsSocialLoginAvailable());
    // The menu's objects are handed over by hand, before Start calls Init on the panel.
    panel->LogInBtn = logInButton;
    panel->LogOutBtn = logOutButton;
    panel->OptionsLogout = optionsLogout;
    panel->playerName = playerName;
    panel->playerAvatar = playerAvatar;
    panel->img_defaultAvatar = defaultAvatar;
}

void LoginPanelScene::BuildMenu() {
    engine::Runtime& runtime = harness.GetRuntime();
    // Every menu object gets a RectTransform, which MiddleOf reads without checking for it.
    auto make = [&](const char* name) -> engine::SceneObject& {
        engine::SceneObject& object = runtime.CreateObject(name, canvas);
        object.AddComponent<engine::RectTransform>();
        return object;
    };
    logInButton = &make("LogInBtn");
    logOutButton = &make("LogOutBtn");
    optionsLogout = &make("OptionsLogout");
    playerName = &make("PlayerName").AddComponent<engine::Text>();
    playerAvatar = &make("PlayerAvatar").AddComponent<engine::Image>();
    // The same sprite is given to the panel as img_defaultAvatar, so a test can tell by comparing
    // pointers whether the picture was changed.
    playerAvatar->sprite = defaultAvatar;
}

void LoginPanelScene::Start() {
    harness.Host().RunFrame();
    panel->SuscribeToLogInManager();
    panel->Init();
    harness.Host().RunFrame();
}

std::filesystem::path LoginPanelScene::PreferenceFile() const {
    return dataFolder_ / engine::JsonFilePreferenceStore::kDefaultFileName;
}

std::filesystem::path LoginPanelScene::TokenFile() const {
    return dataFolder_ / engine::FileSecretStore::kDefaultFileName;
}

engine::SceneObject& LoginPanelScene::Shown(std::string_view name) {
    // Starts at the canvas's children, so the canvas itself is never a match. That matters because
    // it is also what a failed search returns: a reference has to refer to something, and the
    // test, already marked as failed, carries on with it.
    for (engine::SceneObject* root : canvas->GetChildren())
        if (engine::SceneObject* found = FindShown(*root, name)) return *found;
    ADD_FAILURE() << "nothing named \"" << name << "\" is shown";
    return *canvas;
}

std::optional<engine::Vector2> LoginPanelScene::MiddleOf(const engine::SceneObject& object) {
    std::optional<engine::Vector2> middle;
    // The result stays empty if the walk does not reach the object, which is how callers learn
    // that it is not shown.
    engine::CanvasWalk::Visit(*canvas->GetComponent<engine::Canvas>(), [&](const engine::UiNode& node) {
        if (node.object != &object) return;
        const engine::Vector2 local = node.object->GetComponent<engine::RectTransform>()->GetRect().Center();
        // The centre is in the object's own coordinates. The fourth component of 1 makes the
        // matrix's shift count: with a pure shift of (540, 960), a centre of (0, 0) lands on (540,
        // 960).
        const glm::vec4 point = node.toTarget * glm::vec4(local.x, local.y, 0, 1);
        middle = engine::Vector2{point.x, point.y};
    });
    return middle;
}

engine::Vector2 LoginPanelScene::PixelOf(engine::Vector2 canvasPoint) const {
    return ui.GetRouter().GetScreenFit().ToWindow(canvasPoint);
}

void LoginPanelScene::TapOn(const engine::SceneObject& object) {
    const std::optional<engine::Vector2> middle = MiddleOf(object);
    // Guards the dereference below. A fatal assertion leaves only this function, so the calling
    // test goes on after the failed tap.
    ASSERT_TRUE(middle) << object.GetName() << " is not shown";
    harness.Host().Tap(PixelOf(*middle));
    harness.Host().RunFrame();
}

void LoginPanelScene::TypeInto(const engine::InputField& field, std::string_view text) {
    // The text is sent to the host, not to the field, so this tap and its frame have to come first
    // to make the field the one that receives it.
    TapOn(field.GetObject());
    harness.Host().Type(text);
    harness.Host().RunFrame();
}

engine::Screenshot LoginPanelScene::Shoot(const std::string& name) {
    // Draws at once, so the picture shows the present state without running another frame.
    ui.RenderNow();
    std::filesystem::create_directories(RONDA_SCREENSHOT_DIR);
    const std::string path = std::string(RONDA_SCREENSHOT_DIR) + "/" + name + ".png";
    EXPECT_TRUE(surface->SavePng(path));
    // Reads the picture back from disk, so the test examines what was written to the folder.
    return *engine::Screenshot::Load(path);
}

} // namespace online
