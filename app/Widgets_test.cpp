/*
 * Tests three small components, each on objects made straight in the runtime of an otherwise empty
 * scene: the turning loading icon, the quit button and the link button.
 */
#include "app/LoadingPanel.h"
#include "app/QuitButton.h"
#include "app/UrlOpener.h"

#include "engine/testhost/TestHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WidgetScene : public testing::Test {
protected:
    void SetUp() override {
        host.GetRuntime().AddScene("Menu", [](engine::Scene&) {});
        host.Start();
    }
    engine::TestHost host;
};

TEST_F(WidgetScene, TheLoadingIconTurnsWhileShownAndStartsUprightAgain) {
    engine::SceneObject& panelObject = host.GetRuntime().CreateObject("Loading");
    engine::SceneObject& iconObject = host.GetRuntime().CreateObject("Icon", &panelObject);
    auto& panel = panelObject.AddComponent<app::LoadingPanel>();
    panel.loadingIcon = &iconObject.AddComponent<engine::Image>();
    panel.speed = 10;
    // The speed counts degrees per frame here: three frames at 10 give 30.
    host.RunFrames(3);
    EXPECT_NEAR(iconObject.GetTransform().GetLocalEulerAngles().z, 30, 1e-3);

    panelObject.SetActive(false);
    // Hiding the panel must drop the running turn and reset the icon, so one frame after showing
    // it again the angle is 10, not 40.
    EXPECT_FALSE(panel.spin);
    EXPECT_EQ(iconObject.GetTransform().GetLocalRotation(), engine::Quaternion::Identity());
    panelObject.SetActive(true);
    host.RunFrame();
    EXPECT_NEAR(iconObject.GetTransform().GetLocalEulerAngles().z, 10, 1e-3);
}

TEST_F(WidgetScene, TheQuitButtonAsksTheApplicationToEnd) {
    auto& button = host.GetRuntime().CreateObject("Quit").AddComponent<app::QuitButton>();
    // The request is static and shared by the whole process, so this also needs that no earlier
    // test left one standing.
    EXPECT_FALSE(engine::ApplicationQuit::IsRequested());
    button.Quit();
    EXPECT_TRUE(engine::ApplicationQuit::IsRequested());
}

TEST_F(WidgetScene, TheLinkButtonOpensItsLinkAndRefusesAnythingButHttps) {
    std::vector<std::vector<std::string>> spawned;
    // Stands in for starting a browser: it records the arguments and reports success.
    engine::BrowserLauncher launcher([&](const std::vector<std::string>& arguments) {
        spawned.push_back(arguments);
        return true;
    });
    auto& opener = host.GetRuntime().CreateObject("Link").AddComponent<app::UrlOpener>(launcher);
    opener.androidUrl = "https://example.org/terms";
    opener.OpenUrl();
    opener.androidUrl = "file:///etc/passwd";
    opener.OpenUrl();
    // Two links were tried but only one was launched, so the file link was refused before the
    // spawn function was reached.
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].back(), "https://example.org/terms");
}

} // namespace
