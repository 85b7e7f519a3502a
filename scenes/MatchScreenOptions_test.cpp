// The options and the players' sheet on the match screen, pressed as a
// player does: the options button and the back key, the toggles stored, a
// save mid-match restored and played on, a save that cannot be written, the
// way out without saving, and the sheet from the player panel.
#include "app/GameManager.h"
#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/GameConfig.h"
#include "core/Player.h"
#include "engine/storage/JsonFilePreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "match/GUIPlayer.h"
#include "popups/PlayersDataPopUp.h"
#include "app/Palette.h"
#include "scenes/testing/MatchScreenHost.h"
#include "scenes/testing/PixelChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace scenes {
namespace {

// Paths name the tail of an object's place in the scene: "Toggles" itself sits under the card of
// OptionsPopUp. Renaming one of these objects in the scene breaks the tests through these
// constants.
constexpr const char* kReturn = "Toggles/BackToMainMenu button";
constexpr const char* kSave = "Save question/Save_M button";
constexpr const char* kDontSave = "Save question/DontSave_M button";
constexpr double kTurnsSeconds = 600;

// Asks for the current store at each call. A test may install another store midway, so a reference
// kept from before that would point at the wrong one.
engine::PreferenceStore& Prefs() { return engine::Preferences::Current(); }

// The screen isn't built in a SetUp: each test opens it with its own seats, seed, rules or saved
// match. A test that must change something between building and opening fills `screen` itself.
class MatchOptions : public testing::Test {
protected:
    void Open(MatchScreenOptions options = {.seats = {Seat::Human, Seat::Computer}, .seed = 4}) {
        // The new host is built before the assignment destroys the old one. Tests that open a
        // second screen therefore reset `screen` first, so that two hosts don't exist at once.
        screen = std::make_unique<MatchScreenHost>(std::move(options));
        screen->Open();
    }
    // The assertion ends this helper and not the test calling it. After a failed press the test
    // goes on, so later failures can be mere consequences of the first path reported.
    void Press(const std::string& path) { ASSERT_TRUE(screen->probe.Click(path)) << path; }
    bool Shown(const std::string& path) { return screen->probe.IsShown(path); }
    std::string Scene() { return screen->host.GetRuntime().GetActiveSceneName(); }
    // Opens the options and asks to leave: the save question shows.
    void AskToLeave() {
        Press("options button");
        Press(kReturn);
        ASSERT_TRUE(Shown("Save question"));
    }
    // Compared with an earlier reading when a match is restored, since its count need not begin at
    // zero.
    int Turns() { return screen->Screen().GetProtocol().TurnsPlayed(); }

    std::unique_ptr<MatchScreenHost> screen;
};

TEST_F(MatchOptions, TheOptionsButtonOpensThemOverTheDarkBackgroundAndClosingHidesBoth) {
    Open();
    Press("options button");
    EXPECT_TRUE(Shown("OptionsPopUp"));
    EXPECT_TRUE(Shown("DarkBackground"));
    EXPECT_EQ(screen->probe.TextOf(kReturn), "Menú principal");
    Press("Toggles/Close_M button");
    // Gives the closing animation time to end before both objects are expected to be hidden.
    screen->host.RunGameSeconds(1);
    EXPECT_FALSE(Shown("OptionsPopUp"));
    EXPECT_FALSE(Shown("DarkBackground"));
}

// One press of the key undoes one level: first the question, which gives the toggles back, then
// the options with their background. With nothing left open, the next press opens the options
// again, in one frame where the first opening is given two.
TEST_F(MatchOptions, TheBackKeyOpensTheOptionsThenClosesTheSaveQuestionThenTheOptions) {
    Open();
    // The key is read in one frame; the dialog wires itself in the next.
    screen->host.PressBackKey();
    screen->host.RunFrames(2);
    ASSERT_TRUE(Shown("OptionsPopUp"));
    EXPECT_TRUE(Shown("DarkBackground"));
    Press(kReturn);
    ASSERT_TRUE(Shown("Save question"));
    screen->host.PressBackKey();
    screen->host.RunFrame();
    EXPECT_FALSE(Shown("Save question")) << "the nested question closes first";
    EXPECT_TRUE(Shown("OptionsPopUp/OptionsPopUp card/Toggles")) << "the toggles come back";
    screen->host.PressBackKey();
    screen->host.RunFrame();
    EXPECT_FALSE(Shown("OptionsPopUp"));
    EXPECT_FALSE(Shown("DarkBackground"));
    screen->host.PressBackKey();
    screen->host.RunFrame();
    EXPECT_TRUE(Shown("OptionsPopUp")) << "and opens them again";
}

TEST_F(MatchOptions, SavedTogglesAreStoredAndTheTokensTakeTheStoredStepTime) {
    Open();
    Press("options button");
    Press("Toggles/Music toggle");
    Press("Toggles/FastAnimation toggle");
    Press("Toggles/Save_M button");
    // The toggles were pressed once each and then saved: the music's volume must be stored as 0
    // and the step time as the default.
    EXPECT_EQ(GameManager::instance()->GetBGMVolumeValue(), 0);
    EXPECT_EQ(GameManager::instance()->GetPlayersTranslateSpeed(), GameManager::PLAYER_TRANSLATE_DEFAULT_SPEED);
    // The tokens already on the board must take the new time at once, without waiting for another
    // match.
    for (match::GUIPlayer* token : screen->Screen().players)
        EXPECT_EQ(token->translateTime, GameManager::PLAYER_TRANSLATE_DEFAULT_SPEED);
    screen->host.RunGameSeconds(1);
    EXPECT_FALSE(Shown("OptionsPopUp"));
}

TEST_F(MatchOptions, ASaveMidMatchRestoresIntoTheScreenWhichSavesTheSameDocumentAndPlaysOn) {
    Open({.seats = {Seat::Computer, Seat::Computer, Seat::Computer}, .seed = 5});
    // Six turns give the match something worth restoring, and AtRest keeps the save out of the
    // middle of a sequence.
    ASSERT_TRUE(screen->RunUntil([&] { return Turns() >= 6 && screen->Screen().AtRest(); }, kTurnsSeconds));
    AskToLeave();
    Press(kSave);
    // The change of scene takes effect in the frames after the press, so the scene's name is read
    // after two of them.
    screen->host.RunFrames(2);
    EXPECT_EQ(Scene(), "MainMenu");
    ASSERT_TRUE(Prefs().HasKey(GameManager::SAVED_GAME_KEY));
    // A copy that outlives the host: both later screens are opened from it, and the second save is
    // compared with it.
    const std::string saved = Prefs().GetString(GameManager::SAVED_GAME_KEY);
    screen.reset();

    Open({.saved = DocumentReader::Parse("saved match", saved)});
    AskToLeave();
    Press(kSave);
    // Compares whole strings, so a field lost, changed or written in another order while restoring
    // fails here.
    EXPECT_EQ(Prefs().GetString(GameManager::SAVED_GAME_KEY), saved) << "the restored match saves what it was";
    screen.reset();

    // Saving has taken the second screen out of the match, so playing on needs a third one, opened
    // from the same text.
    Open({.saved = DocumentReader::Parse("saved match", saved)});
    const int before = Turns();
    EXPECT_TRUE(screen->RunUntil([&] { return Turns() >= before + 6; }, kTurnsSeconds));
}

TEST_F(MatchOptions, ASaveThatCannotBeWrittenIsShownAndTheMatchStaysOpen) {
    // Built by hand because the failing store has to be installed after the host exists and before
    // the screen opens.
    screen = std::make_unique<MatchScreenHost>(MatchScreenOptions{.seats = {Seat::Human, Seat::Computer}});
    // The store's folder is a plain file: nothing can be written below it.
    const std::filesystem::path blocker = screen->data.Path() / "not-a-folder";
    std::ofstream(blocker) << "x";
    engine::Preferences::Install(std::make_unique<engine::JsonFilePreferenceStore>(blocker / "prefs.json"));
    screen->Open();
    AskToLeave();
    Press(kSave);
    screen->host.RunFrames(2);
    EXPECT_EQ(Scene(), "InGame");
    EXPECT_TRUE(Shown("Save question/SaveFailed"));
    // The refused value must not stay behind in memory either, or the store would report a saved
    // match that no file holds.
    EXPECT_FALSE(Prefs().HasKey(GameManager::SAVED_GAME_KEY)) << "the store holds what was written";
    EXPECT_TRUE(screen->host.GetLog().Contains(engine::LogLevel::Error, "Preferences not saved"));

    // The question is still open after the failure, so the other way out is pressed in it
    // directly, without asking to leave again.
    Press(kDontSave);
    screen->host.RunFrames(2);
    EXPECT_EQ(Scene(), "MainMenu") << "the way out without saving still works";
}

TEST_F(MatchOptions, LeavingWithoutSavingResetsTheFiveRulesDeletesTheSaveAndGoesToTheMainMenu) {
    nlohmann::ordered_json rules = MatchScreenHost::ShippedRules();
    Open({.seats = {Seat::Human, Seat::Computer}, .rules = rules});
    // Three rules are moved away from the values they must return to: true back to false, false
    // back to true, and 2 back to 0. Without this the checks at the end could pass with nothing
    // reset.
    GameConfig& played = screen->GetGame().GetGameConfig();
    played.SetRuleState(GameConfig::START_WITH_PROPERTIES, true);
    played.SetRuleState(GameConfig::TRICK_DICE, false);
    played.SetRuleState(GameConfig::SALARY_TILE_EFFECT_KEY, std::int32_t{2});
    // Planted so that the deletion can be seen; without these two keys the HasKey checks below
    // would prove nothing.
    Prefs().SetString(GameManager::SAVED_GAME_KEY, "{}");
    Prefs().SetInt(GameManager::MATCH_DURATION, 40);
    AskToLeave();
    Press(kDontSave);
    screen->host.RunFrames(2);
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_FALSE(Prefs().HasKey(GameManager::SAVED_GAME_KEY));
    EXPECT_FALSE(Prefs().HasKey(GameManager::MATCH_DURATION));
    // Read back from the stored text and not from the match, so the reset must have reached the
    // preferences.
    const GameConfig stored(DocumentReader::Parse("rules", Prefs().GetString(GameManager::GAMECONFIG_KEY)));
    EXPECT_FALSE(stored.StartWithProperties());
    EXPECT_TRUE(stored.UseTrickDices());
    EXPECT_EQ(stored.GetSalaryTileEffect(), 0);
}

TEST_F(MatchOptions, ThePanelsSeatButtonOpensTheSheetOnThatPlayer) {
    Open({.seats = {Seat::Human, Seat::Computer, Seat::Human}, .seed = 3});
    // The banner comes first on a person's turn. It is pressed away and the screen left to settle,
    // so that the seat's button can be pressed.
    ASSERT_TRUE(screen->RunUntil([&] { return Shown("TurnBanner card"); }, 2));
    Press("TurnBanner card");
    ASSERT_TRUE(screen->RunUntil([&] { return screen->Screen().AtRest(); }, 5));
    Press("seat 2 button");
    ASSERT_TRUE(screen->RunUntil([&] { return Shown("PlayersDataPopUp"); }, 3));
    const popups::PlayersDataPopUp& sheet = *screen->Screen().playersDataPopUp;
    const Game::Players& players = screen->GetGame().GetPlayers();
    // "seat 2" is a slot of the panel, not an index into the players, so the test asks for a
    // player other than the one on turn and then compares the name for whichever index the sheet
    // holds.
    EXPECT_NE(sheet.actualPlayerIndex, screen->GetGame().GetActualPlayerIndex()) << "the second slot is another player";
    EXPECT_EQ(screen->probe.TextOf("PlayersDataPopUp card/Name"), players.at(sheet.actualPlayerIndex)->GetName());
    Press("PlayersDataPopUp card/Seat 3");
    // The sheet's own buttons count from one: "Seat 3" is index 2.
    EXPECT_EQ(screen->probe.TextOf("PlayersDataPopUp card/Name"), players.at(2)->GetName());
}

// ---- The pictures: the sheet over a chip's banner and the options, at the
// reference size and in a small landscape window, in Spanish and English.

struct Picture {
    // Ends up in the names of both screenshots and of the test itself, so it must be unique in the
    // list and made of letters and digits.
    const char* name;
    int width, height;
    app::Language language;
};

class SheetAndOptionsPictures : public testing::TestWithParam<Picture> {};

TEST_P(SheetAndOptionsPictures, ReadInTheSeatsColourAndTheGamesGreen) {
    const Picture& picture = GetParam();
    nlohmann::ordered_json rules = MatchScreenHost::ShippedRules();
    // Players start with six properties, so the sheet has tiles to list and its first one can be
    // pressed.
    rules[GameConfig::START_WITH_PROPERTIES] = true;
    rules[GameConfig::AMOUNT_OF_PROPERTIES_IN_START] = 6;
    MatchScreenHost screen({.seats = {Seat::Human, Seat::Computer, Seat::Human},
                            .seed = 3,
                            .rules = rules,
                            .width = picture.width,
                            .height = picture.height});
    // Set before Open, so that the screen is built in this language.
    screen.context.language = picture.language;
    screen.Open();
    engine::InterfaceProbe& probe = screen.probe;
    ASSERT_TRUE(screen.RunUntil([&] { return probe.IsShown("TurnBanner card"); }, 2));
    ASSERT_TRUE(probe.Click("TurnBanner card"));
    ASSERT_TRUE(screen.RunUntil([&] { return screen.Screen().AtRest(); }, 5));
    // Points are given in the interface's coordinates and turned into pixels by the host, so the
    // same numbers serve both the tall reference window and the small landscape one.
    auto at = [&](const engine::Screenshot& shot, engine::Vector2 point) {
        const engine::Vector2 pixel = screen.PixelOf(point);
        return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };

    ASSERT_TRUE(probe.Click("seat 1 button"));
    ASSERT_TRUE(screen.RunUntil([&] { return probe.IsShown("PlayersDataPopUp"); }, 3));
    screen.host.RunGameSeconds(0.5);
    const popups::PlayersDataPopUp& sheet = *screen.Screen().playersDataPopUp;
    ASSERT_FALSE(sheet.playerOwnedTiles.empty());
    ASSERT_TRUE(probe.Click(*sheet.playerOwnedTiles.front()->tileButton));
    const engine::Screenshot shownSheet = screen.Shoot(std::string("PlayersSheet-") + picture.name);
    const Player& shown = *screen.GetGame().GetPlayers().at(sheet.actualPlayerIndex);
    const RgbaColor seat = shown.GetPlayerColor();
    // The expected colour comes from the player the sheet shows, so the check doesn't depend on
    // which seat the first slot holds. The 24 leaves room for small differences in drawing.
    EXPECT_TRUE(pixels::Near(at(shownSheet, {-380, 700}),
                             pixels::PixelOf(engine::Color(seat.r, seat.g, seat.b, seat.a)), 24));
    EXPECT_TRUE(pixels::Near(at(shownSheet, {-340, -460}), pixels::PixelOf(app::palette::kPrimary), 24))
        << "the magic dice's button";

    ASSERT_TRUE(probe.Click("PlayersDataPopUp card/Close"));
    // Lets the sheet close first, so that it covers neither the options button nor the second
    // picture.
    screen.host.RunGameSeconds(1);
    ASSERT_TRUE(probe.Click("options button"));
    screen.host.RunGameSeconds(0.5);
    const engine::Screenshot options = screen.Shoot(std::string("Options-") + picture.name);
    EXPECT_TRUE(pixels::Near(at(options, {-350, 500}), pixels::PixelOf(app::palette::kPrimary), 24));
}

INSTANTIATE_TEST_SUITE_P(Windows, SheetAndOptionsPictures,
                         testing::Values(Picture{"ReferenceSpanish", 1080, 1920, app::Language::Spanish},
                                         Picture{"SmallLandscapeSpanish", 960, 540, app::Language::Spanish},
                                         Picture{"ReferenceEnglish", 1080, 1920, app::Language::English},
                                         Picture{"SmallLandscapeEnglish", 960, 540, app::Language::English}),
                         [](const testing::TestParamInfo<Picture>& info) { return std::string(info.param.name); });

} // namespace
} // namespace scenes
