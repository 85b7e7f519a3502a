#pragma once
// Test helper: the steps of a match set-up taken by presses, from launch on:
// to the set-up scene, seats filled, the wheel panel opened.

#include "scenes/PlayerSelectState.h"
#include "scenes/SelectionMenuController.h"
#include "scenes/testing/GameSceneHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace scenes {

class SetUpSteps {
public:
    explicit SetUpSteps(GameSceneHost& game) : game_(game) {}

    // Launch, the main menu's play, the set-up's first frame.
    testing::AssertionResult ToSetUp();
    // From the set-up's start (a human and a computer seat, two empty ones):
    // seats 3 and 4 added through their choosers as asked.
    testing::AssertionResult AddSeat(int seat, PlayerSelectState kind);
    // The go-on button, and the panel's way in.
    testing::AssertionResult OpenWheel();
    // A tap on the wheel, then until the banners are numbered and start is usable.
    testing::AssertionResult SpinToRest();

    SelectionMenuController& Controller() { return *game_.Find<SelectionMenuController>(); }
    PlayerSelectPrefab& Seat(int index) {
        return *Controller().playerSelectPrefabs.at(static_cast<std::size_t>(index));
    }
    RoulettePanel& Wheel() { return *Controller().roulettePanel; }
    // The banners' names in their order.
    std::vector<std::string> Order();

private:
    GameSceneHost& game_;
};

} // namespace scenes
