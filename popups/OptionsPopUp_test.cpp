/*
 * Drives the options dialog through button presses in two small scenes and checks what ends up in
 * the sound manager, the application object and the preference store. The fixture puts the
 * managers and an in-memory store in place, and each scene load builds a new dialog. A test
 * therefore picks its scene with OpenIn first, then presses, then lets a frame or some game time
 * pass before it looks at the result. The last test needs no scene and checks the playing time sum
 * by itself.
 */
#include "app/AudioManager.h"
#include "app/GameManager.h"
#include "core/testing/MatchFixture.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/device/ApplicationQuit.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "popups/OptionsPopUpBuilder.h"
#include "popups/PlayingTime.h"
#include "popups/testing/DialogTestScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The question sits beside the toggles under the card, not inside them, so one can be hidden while
// the other is shown.
constexpr const char* kCard = "OptionsPopUp card/";
const std::string kToggles = std::string(kCard) + "Toggles/";
const std::string kQuestion = std::string(kCard) + "Save question/";

// The dialog in a main menu and in a match scene, over the application and
// sound managers and a real match held by the application.
class OptionsDialog : public testing::Test, protected popups::testing::DialogTestScene {
protected:
    OptionsDialog() {
        auto store = std::make_unique<engine::MemoryPreferenceStore>(engine::MemoryPreferenceStore::Values{});
        // The pointer has to be taken before the store is moved into Preferences, which owns it
        // from then on; it must not be used after the Reset in the destructor.
        prefs = store.get();
        engine::Preferences::Install(std::move(store));
        // The quit request is static state, so one left over from an earlier test would break the
        // check that nothing has been requested yet.
        engine::ApplicationQuit::Reset();
        engine::Runtime& runtime = scene.host.GetRuntime();
        // Marked persistent so that the manager's object is kept across the scene loads in OpenIn.
        manager().GetObject().MarkPersistent();
        runtime.CreateObject("GameManager").AddComponent<GameManager>();
        runtime.CreateObject("AudioManager")
            .AddComponent<app::AudioManager>(backend, std::vector<app::Audio>{}, std::vector<app::Audio>{});
        for (const char* name : {"MainMenu", "InGame"})
            runtime.AddScene(name, [this](engine::Scene& built) {
                engine::SceneObject& canvas = built.CreateObject("Canvas");
                canvas.AddComponent<engine::Canvas>();
                // Runs whenever one of the two scenes is built, so dialog points to the newest
                // instance; a pointer copied before a load must not be used after it.
                dialog = &popups::OptionsPopUpBuilder::Build(canvas, parts);
                dialog->matchEvent = [this](int type) { events.push_back(type); };
            });
        // The application receives the match as saved data and builds its own from it. Later
        // changes to the fixture's players reach it only through another SetGame.
        GameManager::instance()->SetGame(fixture.game().SaveGame());
    }
    ~OptionsDialog() override { engine::Preferences::Reset(); }

    void OpenIn(const char* sceneName) {
        scene.host.GetRuntime().LoadScene(sceneName);
        // The frame lets the scene builder run, which sets dialog; the half second afterwards
        // gives the opening time to play.
        scene.host.RunFrame();
        dialog->Open({});
        scene.host.RunGameSeconds(0.5);
    }
    static app::AudioManager& audio() { return *app::AudioManager::instance(); }
    static GameManager& app() { return *GameManager::instance(); }
    // A failed ASSERT_TRUE returns from this helper only: the test is marked as failed but goes on
    // with its next line.
    void Press(const std::string& path) { ASSERT_TRUE(probe.Click(path)) << path; }
    bool InMainMenu() { return scene.host.GetRuntime().GetActiveSceneName() == "MainMenu"; }

    MatchFixture fixture{MatchOptions{.seats = {{"Ana"}, {"Bea"}, {"computer", true}}}};
    engine::RecordingAudioBackend backend;
    engine::MemoryPreferenceStore* prefs = nullptr;
    popups::OptionsPopUp* dialog = nullptr;
    std::vector<int> events;
};

TEST_F(OptionsDialog, TogglesSoundAtOnceButAreForgottenWhenClosedWithoutSaving) {
    OpenIn("InGame");
    Press(kToggles + "Music toggle");
    Press(kToggles + "SoundEffects toggle");
    EXPECT_EQ(audio().bgmVolume(), 0.0f);
    EXPECT_EQ(audio().sfxVolume(), 0.0f);
    Press(kToggles + "Close_M button");
    scene.host.RunGameSeconds(1);
    EXPECT_FALSE(probe.IsShown("OptionsPopUp"));
    // The presses muted only the live sound. The stored values are still 1, and closing without
    // saving brings the volumes back to them.
    EXPECT_EQ(app().GetBGMVolumeValue(), 1);
    EXPECT_EQ(app().GetSFXVolumeValue(), 1);
    EXPECT_EQ(audio().bgmVolume(), 1.0f);
    EXPECT_EQ(audio().sfxVolume(), 1.0f);

    dialog->Open({});
    scene.host.RunFrame();
    EXPECT_TRUE(dialog->musicButton->IsOn()) << "reopened from the stored settings";
}

TEST_F(OptionsDialog, SavingStoresTheTogglesAndTheTokenSpeed) {
    OpenIn("InGame");
    int raised = 0;
    auto subscription = dialog->OnSavingChanges.Connect([&raised] { ++raised; });
    // Checked first because the press below flips the toggle: it must start on for saving to give
    // the default speed.
    ASSERT_TRUE(dialog->animationButton->IsOn()) << "the time scale starts sped up";
    Press(kToggles + "Music toggle");
    Press(kToggles + "FastAnimation toggle");
    Press(kToggles + "Save_M button");
    scene.host.RunGameSeconds(1);
    EXPECT_EQ(app().GetBGMVolumeValue(), 0);
    // This toggle was not pressed, so saving must write its old value back unchanged.
    EXPECT_EQ(app().GetSFXVolumeValue(), 1);
    EXPECT_EQ(app().GetPlayersTranslateSpeed(), GameManager::PLAYER_TRANSLATE_DEFAULT_SPEED);
    EXPECT_EQ(audio().bgmVolume(), 0.0f);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(probe.IsShown("OptionsPopUp"));
}

TEST_F(OptionsDialog, SaveAndLeaveStoresAMatchTheApplicationRestoresAndAddsThePlayingTime) {
    // The cash is changed before the snapshot is taken, so that a restored match holding just the
    // starting cash would fail the comparison below.
    fixture.player(0).AddCash(-250);
    app().SetGame(fixture.game().SaveGame());
    prefs->SetInt(GameManager::MATCH_DURATION, 100);
    OpenIn("InGame");
    EXPECT_EQ(probe.TextOf(kToggles + "BackToMainMenu button"), "Main menu");
    // The clock is moved by hand: the 100 seconds stored above and these 90 give the 190 expected
    // after leaving.
    scene.host.GetClock().Advance(90s);
    Press(kToggles + "BackToMainMenu button");
    EXPECT_TRUE(probe.IsShown(kQuestion + "Question"));
    EXPECT_FALSE(probe.IsShown(kCard + std::string("Toggles")));
    EXPECT_EQ(probe.TextOf(kQuestion + "Question"), "Save the match before leaving?");
    dialog->Close(); // dismissing the question, then asking again
    dialog->Open({});
    scene.host.RunFrame();
    Press(kToggles + "BackToMainMenu button");
    Press(kQuestion + "Save_M button");
    EXPECT_FALSE(probe.Click(kQuestion + "Save_M button")) << "the scene is leaving";
    scene.host.RunFrame();
    EXPECT_TRUE(InMainMenu());
    // One event although the save button was tried twice, so the second press did not start
    // another save.
    EXPECT_EQ(events, std::vector<int>{4});
    EXPECT_EQ(prefs->GetInt(GameManager::MATCH_DURATION), 190);

    const std::string saved = prefs->GetString(GameManager::SAVED_GAME_KEY);
    // The match in memory is dropped first, so that what the next checks read can come only from
    // the stored text.
    app().game.reset();
    app().SetGame(nlohmann::ordered_json::parse(saved));
    ASSERT_NE(app().game, nullptr);
    EXPECT_EQ(app().game->GetPlayers().at(0)->GetName(), "Ana");
    EXPECT_EQ(app().game->GetPlayers().at(0)->GetCash(), fixture.player(0).GetCash());
    EXPECT_EQ(app().game->GetPlayers().size(), 3u);

    // The save made above is still in the store, so the same button now has to ask about replacing
    // it.
    OpenIn("InGame");
    Press(kToggles + "BackToMainMenu button");
    EXPECT_EQ(probe.TextOf(kQuestion + "Question"),
              "You already have a saved match. Save this one in its place before leaving?");
}

TEST_F(OptionsDialog, LeavingWithoutSavingDropsTheSaveAndStoresTheSetUpRules) {
    // This refers to the rules of the application's own match, not the fixture's, as those are the
    // ones the dialog stores.
    GameConfig& rules = app().game->GetGameConfig();
    // These three are set to the opposite of what must be stored: true becomes false, 2 becomes 0
    // and false becomes true. The jail bail is only read, to show that other options pass through.
    rules.SetRuleState(GameConfig::START_WITH_PROPERTIES, true);
    rules.SetRuleState(GameConfig::SALARY_TILE_EFFECT_KEY, std::int32_t{2});
    rules.SetRuleState(GameConfig::TRICK_DICE, false);
    const auto jailBail = rules.GetJson().at(GameConfig::JAIL_BAIL_KEY);
    // Both keys are planted so that their absence at the end proves a removal rather than a save
    // that never existed.
    prefs->SetString(GameManager::SAVED_GAME_KEY, "{}");
    prefs->SetInt(GameManager::MATCH_DURATION, 100);
    OpenIn("InGame");
    Press(kToggles + "BackToMainMenu button");
    Press(kQuestion + "DontSave_M button");
    scene.host.RunFrame();
    EXPECT_TRUE(InMainMenu());
    EXPECT_EQ(events, std::vector<int>{2});
    EXPECT_FALSE(prefs->HasKey(GameManager::SAVED_GAME_KEY));
    EXPECT_FALSE(prefs->HasKey(GameManager::MATCH_DURATION));
    const auto stored = nlohmann::ordered_json::parse(prefs->GetString(GameManager::GAMECONFIG_KEY));
    EXPECT_EQ(stored.at(GameConfig::START_WITH_PROPERTIES), false);
    EXPECT_EQ(stored.at(GameConfig::SALARY_TILE_EFFECT_KEY), 0);
    // Only TRICK_DICE was switched off above; the other two are checked along with it because all
    // three must be stored as on.
    for (const char* bonus : {GameConfig::TRICK_DICE, GameConfig::ONE_TIME_HALF_PAY, GameConfig::FREE_BUILDING})
        EXPECT_EQ(stored.at(bonus), true) << bonus;
    EXPECT_EQ(stored.at(GameConfig::JAIL_BAIL_KEY), jailBail) << "the other options as the match had them";
}

TEST_F(OptionsDialog, InTheMainMenuTheReturnButtonQuits) {
    OpenIn("MainMenu");
    scene.Shoot("OptionsPopUp-MainMenu");
    EXPECT_EQ(probe.TextOf(kToggles + "BackToMainMenu button"), "Quit");
    // Checked before the press, so that the request seen afterwards can come only from the button.
    EXPECT_FALSE(engine::ApplicationQuit::IsRequested());
    Press(kToggles + "BackToMainMenu button");
    EXPECT_TRUE(engine::ApplicationQuit::IsRequested());
}

TEST(PlayingTime, AddsWholeSecondsInSixtyFourBitsAndSaturates) {
    const engine::TimePoint start = engine::TimePoint{} + 1000h;
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        int stored;
        engine::TimePoint now;
        int sum;
    };
    // 61.5 seconds count as 61, so 10 becomes 71. Eighty years of 365 days are 2,522,880,000
    // seconds, more than a 32-bit int holds, so the sum stops at the maximum instead of wrapping.
    // A start one hour ahead of now adds nothing, and kMax - 1 plus 5 stops at the maximum too.
    for (const Case& c : {Case{"truncated seconds", 10, start + 61500ms, 71},
                          Case{"a start from the epoch", 5, start + 24h * 365 * 80, kMax},
                          Case{"a start after now", 7, start - 1h, 7}, Case{"a full sum", kMax - 1, start + 5s, kMax}})
        EXPECT_EQ(popups::AddPlayingTime(c.stored, start, c.now), c.sum) << c.what;
}

} // namespace
