/*
 * Plays a whole round trip by presses: set up a match, save and leave it, then continue it from
 * the main menu. The seats' names and cash are copied after leaving and compared with those of the
 * reopened match, which shows that the same match goes on. LeaveTheMatch is the middle part and
 * can be used alone with another answer.
 */
#include "scenes/testing/WayRoundSteps.h"

#include "app/GameManager.h"
#include "core/Game.h"
#include "core/Player.h"
#include "engine/storage/Preferences.h"
#include "match/GameViewController.h"
#include "scenes/testing/SetUpSteps.h"

#include <string>
#include <vector>

namespace scenes {
namespace {

struct Seated {
    std::string name;
    std::int32_t cash;

    bool operator==(const Seated&) const = default;
};

// Copies values instead of keeping player pointers, so the result stays usable after the manager's
// match is replaced. Turn order is kept, so the comparison also catches swapped seats.
std::vector<Seated> SeatsOf(const Game& match) {
    std::vector<Seated> seats;
    for (const auto& player : match.GetPlayers()) seats.push_back({player->GetName(), player->GetCash()});
    return seats;
}

} // namespace

testing::AssertionResult LeaveTheMatch(GameSceneHost& game, const char* answer) {
    for (const std::string path : {"options button", "Toggles/BackToMainMenu button"})
        if (testing::AssertionResult pressed = game.Click(path); !pressed) return pressed;
    // The answer is the button's name under the save question, for example "Save_M button".
    if (testing::AssertionResult pressed = game.Click(std::string("Save question/") + answer); !pressed)
        return pressed;
    return game.RunUntilScene("MainMenu", 2);
}

testing::AssertionResult IntoAMatchSavedLeftAndContinued(GameSceneHost& game, int addedComputers) {
    // The set-up opens with its first two seats taken.
    constexpr int kFirstEmptySeat = 3;
    SetUpSteps steps{game};
    if (testing::AssertionResult opened = steps.ToSetUp(); !opened) return opened;
    // With 2 added computers this fills seats 3 and 4; with 0 the loop does not run and the two
    // starting seats play.
    for (int seat = kFirstEmptySeat; seat < kFirstEmptySeat + addedComputers; ++seat)
        if (testing::AssertionResult added = steps.AddSeat(seat, PlayerSelectState::AI_PLAYER); !added) return added;
    // The wheel has to be open before it can be spun, so the order of this list matters.
    for (const auto& step : {&SetUpSteps::OpenWheel, &SetUpSteps::SpinToRest})
        if (testing::AssertionResult taken = (steps.*step)(); !taken) return taken;
    if (testing::AssertionResult started = game.Click("Start_M button"); !started) return started;
    if (testing::AssertionResult opened = game.RunUntilScene("InGame", 2); !opened) return opened;
    // Lets the match run for a while before it is left.
    game.RunGameSeconds(3);

    if (testing::AssertionResult left = LeaveTheMatch(game, "Save_M button"); !left) return left;
    if (!engine::Preferences::Current().HasKey(GameManager::SAVED_GAME_KEY))
        return testing::AssertionFailure() << "saving stored no match";
    // Taken before continue is pressed, while the manager still holds the match that was left.
    const std::vector<Seated> saved = SeatsOf(*GameManager::instance()->game);
    if (!game.probe.IsShown("Continue_M button")) return testing::AssertionFailure() << "no continue after saving";

    if (testing::AssertionResult pressed = game.Click("Continue_M button"); !pressed) return pressed;
    if (testing::AssertionResult opened = game.RunUntilScene("InGame", 2); !opened) return opened;
    // Tells a restored match from a newly made one; the seat comparison that follows then checks
    // that it is the right one.
    if (!GameManager::instance()->isSavedGame) return testing::AssertionFailure() << "the match is not the saved one";
    if (SeatsOf(game.Screen().GetGame()) != saved) return testing::AssertionFailure() << "another match goes on";
    // The continued match must also keep running for a few seconds, not merely open.
    game.RunGameSeconds(3);
    return testing::AssertionSuccess();
}

} // namespace scenes
