/*
 * Runs one label in a hosted scene, with and without a localization manager, and checks which text
 * it shows and when. The fixture registers the scene, starts the host and hands back the text
 * component. Each test then runs the frames itself, because the label is filled by the first frame
 * and not by the start of the host.
 */
#include "app/LocalizedText.h"

#include "app/BuiltInLanguageTables.h"
#include "app/LocalizationManager.h"
#include "engine/testhost/TestHost.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace app {
namespace {

class LocalizedTextTest : public testing::Test {
protected:
    // A label of the key in the start-up scene, beside the localization when asked.
    engine::Text& StartWithLabel(const std::string& key, bool withLocalization) {
        // The key and the flag are captured by value, so the builder stays valid however late the
        // runtime calls it.
        host.GetRuntime().AddScene("Splash", [this, key, withLocalization](engine::Scene& scene) {
            if (withLocalization)
                scene.CreateObject("LocalizationManager")
                    .AddComponent<LocalizationManager>(
                        LocalizationManagerOptions{.gameLanguage = Language::English,
                                                   .localizationSettings = {BuiltInLanguageTables::Load(
                                                       engine::Resources(engine::Resources::DefaultAssetsFolder()))}});
            engine::SceneObject& label = scene.CreateObject("Label");
            // The placeholder shows whether the label has written yet: it is still there after the
            // host's start and gone after one frame.
            label.AddComponent<engine::Text>().SetText("placeholder");
            label.AddComponent<LocalizedText>(key);
        });
        host.Start();
        // The builder adds a single Text, so looking it up by type is enough.
        return *host.GetRuntime().FindObjectOfType<engine::Text>();
    }

    engine::TestHost host;
};

TEST_F(LocalizedTextTest, TheLabelShowsItsKeysTextFromItsFirstFrameAndKeepsIt) {
    engine::Text& text = StartWithLabel("Start_M", true);
    EXPECT_EQ(text.GetText(), "placeholder") << "set at the first frame, not at waking";
    host.RunFrame();
    EXPECT_EQ(text.GetText(), "Start");

    LocalizationManager& localization = *LocalizationManager::Instance();
    // Loads another language's table and gives the label one more frame in which it could react.
    localization.GameLanguage = Language::Spanish;
    localization.StartUp();
    localization.LoadLocalization();
    host.RunFrame();
    EXPECT_EQ(text.GetText(), "Start") << "a later load is not followed";
}

TEST_F(LocalizedTextTest, WithoutALocalizationTheLabelShowsTheMissingKeyMarker) {
    engine::Text& text = StartWithLabel("Start_M", false);
    host.RunFrame();
    EXPECT_EQ(text.GetText(), "Missing_KeyStart_M");
}

} // namespace
} // namespace app
