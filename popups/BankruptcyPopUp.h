#pragma once
// The notice that a player went bankrupt, in his colour. Its continue button
// runs the match screen's continuation (the token removed, the turn ended
// when he was on turn). While a computer player is on turn it presses
// itself, so a match of computer players never waits for a tap.

#include "engine/runtime/Ref.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/PopUp.h"

class Player;

namespace popups {

class MatchScreen;

class BankruptcyPopUp : public PopUp {
public:
    static constexpr float kComputerPressDelay = 1.4f;

    // ---- Set when the scene is built
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Text> inBankruptPlayer;
    engine::Ref<engine::Animator> bankruptAnim;
    engine::Ref<engine::Image> carColor;
    MatchScreen* gameViewController = nullptr;

    // The continue button runs `action` once per showing.
    void SetPopUp(const Player& player, Action action);
    // The animated close.
    void ClosePopUp();
};

} // namespace popups
