/*
 * Walks a game host from launch to a spun wheel using button presses, each step returning the
 * first failed assertion. The steps build on one another: ToSetUp, then AddSeat as needed,
 * OpenWheel and SpinToRest, after which Order can be read.
 */
#include "scenes/testing/SetUpSteps.h"

#include <string>

namespace scenes {

testing::AssertionResult SetUpSteps::ToSetUp() {
    if (testing::AssertionResult menu = game_.StartToMainMenu(); !menu) return menu;
    if (testing::AssertionResult play = game_.Click("Play_M button"); !play) return play;
    return game_.RunUntilScene("SelectionMenu", 2);
}

// Seats count from 1 in the interface paths but from 0 in Seat(): seat 3 presses "Seat 3/Add" and
// checks index 2.
testing::AssertionResult SetUpSteps::AddSeat(int seat, PlayerSelectState kind) {
    const std::string add = "Seat " + std::to_string(seat) + "/Add";
    if (testing::AssertionResult opened = game_.Click(add); !opened) return opened;
    const char* choice = kind == PlayerSelectState::AI_PLAYER ? "Computer_M button" : "Human_M button";
    if (testing::AssertionResult chosen = game_.Click(choice); !chosen) return chosen;
    // Waits for both the controller's pts to be cleared and the seat to hold the chosen kind, so
    // the next press does not come too early.
    return game_.RunUntil([&] { return !Controller().pts && Seat(seat - 1).state == kind; }, 1);
}

testing::AssertionResult SetUpSteps::OpenWheel() {
    if (testing::AssertionResult next = game_.Click("Next_M button"); !next) return next;
    game_.RunGameSeconds(0.3);
    return testing::AssertionSuccess();
}

testing::AssertionResult SetUpSteps::SpinToRest() {
    if (testing::AssertionResult spin = game_.Click("Roulette"); !spin) return spin;
    // The start button becoming interactable marks the end of the spin, with up to 30 game seconds
    // allowed.
    return game_.RunUntil([&] { return game_.probe.IsInteractable("Start_M button"); }, 30);
}

std::vector<std::string> SetUpSteps::Order() {
    std::vector<std::string> names;
    for (const engine::Ref<PlayerOrderBanner>& banner : Wheel().GetPlayersInOrder()) names.push_back(banner->Name());
    return names;
}

} // namespace scenes
