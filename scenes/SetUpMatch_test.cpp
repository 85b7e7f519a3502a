/*
 * Follows a set-up from the first press to the match scene and compares what the application
 * object holds with what was chosen. The first test checks players, cash, colours and rules
 * against the wheel's order, the second checks that the real match scene uses that same match and
 * can resume a saved one, and the last runs the name table directly. The drawn order is read from
 * the wheel before start is pressed, since the set-up scene is left afterwards.
 */
#include "app/GameManager.h"
#include "core/IAPlayer.h"
#include "core/Player.h"
#include "engine/storage/Preferences.h"
#include "match/GameViewController.h"
#include "scenes/testing/GameSceneHost.h"
#include "scenes/SpecialSeatNames.h"
#include "scenes/testing/SetUpSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenes {
namespace {

using State = PlayerSelectState;

// What one seat should become in the match, looked up by name because the wheel decides the turn.
struct SeatInMatch {
    std::string name;
    ColorType color;
    bool computer;
    std::int32_t cash;
};

// A whole set-up by presses: four seats with their names (two of them the
// special names), two rules switched, the wheel spun, start pressed twice.
TEST(SetUpMatchTest, TheMatchHoldsTheSeatsInTheDrawnOrderWithTheirCashAndTheRules) {
    GameSceneHost game{{.language = app::Language::English}};
    SetUpSteps steps{game};
    ASSERT_TRUE(steps.ToSetUp());
    engine::PreferenceStore& preferences = engine::Preferences::Current();
    // A leftover value is planted so that the key's absence at the end proves that starting a
    // match deletes it.
    preferences.SetInt(GameManager::MATCH_DURATION, 77);
    // Seats 1 and 2 are already a human and a computer player, so these two calls fill the table
    // to four.
    ASSERT_TRUE(steps.AddSeat(3, State::AI_PLAYER));
    ASSERT_TRUE(steps.AddSeat(4, State::HUMAN_PLAYER));
    const char* names[] = {"Ana", "Pelko", "Robotina", "Mirusan"};
    for (int seat = 0; seat < 4; ++seat)
        ASSERT_TRUE(game.TypeInto("Seat " + std::to_string(seat + 1) + "/Card/Name", names[seat]));

    ASSERT_TRUE(game.Click("Rules_M button"));
    ASSERT_TRUE(game.Click("useAutoAuction/Switch"));
    ASSERT_TRUE(game.Click("trickDice/Switch"));
    ASSERT_TRUE(game.Click("RulesPanel/Back_M button"));
    // One second lets the rules panel finish leaving before the wheel is opened.
    game.RunGameSeconds(1);

    ASSERT_TRUE(steps.OpenWheel());
    ASSERT_TRUE(steps.SpinToRest());
    const std::vector<std::string> order = steps.Order();
    std::vector<engine::Scene*> loads;
    // Records each scene load from here on, so a match started twice would show up as a second
    // entry.
    auto loaded = game.GetRuntime().SceneLoaded().Connect([&](engine::Scene& scene) { loads.push_back(&scene); });
    ASSERT_TRUE(game.Click("Start_M button"));
    EXPECT_FALSE(game.probe.IsInteractable("Start_M button")) << "start acts once";
    EXPECT_FALSE(game.Click("Start_M button"));
    // Calls the controller directly, past the disabled button, to test its own guard against a
    // second start.
    game.Find<SelectionMenuController>()->StartGame();
    ASSERT_TRUE(game.RunUntilScene("InGame", 1));
    game.RunGameSeconds(1);
    EXPECT_EQ(loads.size(), 1u);

    const std::int32_t initial = 1500000;
    // Colours follow the seat index. "Pelko" on a computer seat gets 0 x 1500000 + 50000 = 50000,
    // "Mirusan" on a human seat gets 5 x 1500000 = 7500000, and the other two keep the initial
    // cash.
    const std::vector<SeatInMatch> seats = {{"Ana", ColorType::Red, false, initial},
                                            {"Pelko", ColorType::Yellow, true, 50000},
                                            {"Robotina", ColorType::Green, true, initial},
                                            {"Mirusan", ColorType::Gray, false, 5 * initial}};
    GameManager& manager = *GameManager::instance();
    ASSERT_NE(manager.game, nullptr);
    EXPECT_FALSE(manager.isSavedGame);
    const Game::Players& players = manager.game->GetPlayers();
    ASSERT_EQ(players.size(), 4u);
    for (std::size_t turn = 0; turn < players.size(); ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn + 1));
        const Player& player = *players[turn];
        EXPECT_EQ(player.GetName(), order[turn]) << "the drawn order";
        const auto seat =
            std::find_if(seats.begin(), seats.end(), [&](const SeatInMatch& s) { return s.name == order[turn]; });
        ASSERT_NE(seat, seats.end());
        EXPECT_EQ(player.GetColorType(), static_cast<std::int32_t>(seat->color));
        EXPECT_EQ(player.IsIA(), seat->computer);
        // The kind is checked twice, by the player's own answer and by its actual class, because
        // BuildMatch picks the class from the seat's kind.
        EXPECT_EQ(dynamic_cast<const IAPlayer*>(&player) != nullptr, seat->computer);
        EXPECT_EQ(player.GetCash(), seat->cash);
    }
    const GameConfig& rules = manager.game->GetGameConfig();
    // One press turned automatic auctions on and one turned trick dice off. Free building and the
    // salary effect were not touched and must arrive unchanged.
    EXPECT_TRUE(rules.UseAutoAuction());
    EXPECT_FALSE(rules.UseTrickDices());
    EXPECT_TRUE(rules.UseFreeBuilding());
    EXPECT_EQ(rules.GetSalaryTileEffect(), 0);
    EXPECT_FALSE(preferences.HasKey(GameManager::MATCH_DURATION));
}

// The real match scene takes the match the set-up made, and the one continued.
TEST(SetUpMatchTest, TheMatchSceneOpensTheMatchTheSetUpMadeAndAContinuedOne) {
    GameSceneHost game{{.language = app::Language::English, .realMatchScene = true}};
    SetUpSteps steps{game};
    ASSERT_TRUE(steps.ToSetUp());
    ASSERT_TRUE(steps.OpenWheel());
    ASSERT_TRUE(steps.SpinToRest());
    const std::vector<std::string> order = steps.Order();
    ASSERT_TRUE(game.Click("Start_M button"));
    ASSERT_TRUE(game.RunUntilScene("InGame", 1));
    match::GameViewController* screen = game.Find<match::GameViewController>();
    ASSERT_NE(screen, nullptr);
    Game& held = screen->GetGame();
    // Addresses are compared, not contents: the scene must play the application object's own match
    // and not a copy.
    EXPECT_EQ(&held, GameManager::instance()->game.get());
    ASSERT_EQ(held.GetPlayers().size(), order.size());
    for (std::size_t turn = 0; turn < order.size(); ++turn) EXPECT_EQ(held.GetPlayers()[turn]->GetName(), order[turn]);

    // Saved and continued: the match scene resumes the restored match.
    engine::Preferences::Current().SetString(GameManager::SAVED_GAME_KEY, held.SaveGame().dump());
    game.GetRuntime().LoadScene(GameManager::SCENE_MAINMENU_KEY);
    ASSERT_TRUE(game.RunUntilScene("MainMenu", 1));
    ASSERT_TRUE(game.Click("Continue_M button"));
    ASSERT_TRUE(game.RunUntilScene("InGame", 1));
    EXPECT_TRUE(GameManager::instance()->isSavedGame);
    EXPECT_EQ(&game.Find<match::GameViewController>()->GetGame(), GameManager::instance()->game.get());
    // Two more seconds show that the resumed match keeps running and does not fall back to another
    // scene.
    game.RunGameSeconds(2);
    EXPECT_EQ(game.ActiveScene(), "InGame");
}

TEST(SpecialSeatNamesTest, OnlyTheExactNameOnTheRightKindOfSeatChangesTheStartingCash) {
    const std::int32_t initial = 1500000;
    // The rows cover both seat kinds, a change of case, a trailing space and an empty name. "Mossy
    // Glade" gives 1500000 + 300000 = 1800000, while its lower-case form gets the plain amount.
    const struct {
        const char* name;
        State seat;
        std::int32_t cash;
    } cases[] = {
        {"Pelko", State::AI_PLAYER, 50000},
        {"Pelko", State::HUMAN_PLAYER, initial},
        {"Mirusan", State::HUMAN_PLAYER, 5 * initial},
        {"Mirusan", State::AI_PLAYER, initial},
        {"Mossy Glade", State::HUMAN_PLAYER, initial + 300000},
        {"mossy glade", State::HUMAN_PLAYER, initial},
        {"Mirusan ", State::HUMAN_PLAYER, initial},
        {"", State::HUMAN_PLAYER, initial},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.name + "\"");
        EXPECT_EQ(SpecialSeatNames::StartingCash(c.name, c.seat, initial), c.cash);
    }
    // Five times 1000000000 is 5000000000, beyond the 32-bit maximum of 2147483647, so the result
    // stops there.
    EXPECT_EQ(SpecialSeatNames::StartingCash("Mirusan", State::HUMAN_PLAYER, 1'000'000'000), INT32_MAX) << "clamped";
}

} // namespace
} // namespace scenes
