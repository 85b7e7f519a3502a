#pragma once
// The roulette gamble: the player sets a stake on a stepper within the
// dialog's and the rules' bounds, spins a wheel on the 2D physics engine, and
// the sector under the pointer when it stops is settled at that stake through
// the settlement it was opened with. A double-bid sector offers a second spin; a settled
// bet arms the continue button. Each spin is settled at most once, and a
// refused stake brings the stake panel back. While a computer player is on
// turn the dialog presses its own leave button.

#include "engine/physics/WheelBody.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "popups/PopUp.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "core/RouletteResult.h"

class Game;

namespace popups {

class MatchScreen;

class RoulettePopUp : public PopUp {
public:
    // Where a spin stands: no spin (stake panel), a spin allowed, the wheel
    // turning, the spin settled.
    enum class SpinState { Idle, Ready, Spinning, Settled };

    engine::WheelBody* rigidBody = nullptr;
    // The wheel's own button, which spins too.
    engine::Ref<engine::Button> wheelButton;
    engine::Ref<engine::Button> rouletteButton, continueButton, offerButton, leaveButton;
    engine::Ref<engine::Text> offerAmountText;
    engine::Ref<engine::Button> plusButton, minusButton;
    engine::Ref<engine::SceneObject> rouletteLayout, offerPanel, offerDarkPanel;
    engine::Ref<engine::Text> offerAmountResult;
    MatchScreen* gameViewController = nullptr;
    float defaultAngularDrag = 1;
    float actualTimeToAudio = 10;
    std::int32_t minAmountToGamble = 50000;
    std::int32_t maxAmountToGamble = 150000;
    std::int32_t offerStepAmount = 10000;
    // Seconds a computer player's dialog shows before it leaves.
    float computerLeaveDelay = 1;

    // Settles the sector stopped on at the stake; false when the bet refused the stake.
    using Settle = std::function<bool(RouletteResult sector, std::int32_t stake)>;

    // `game` gives the rules' stake bounds; `closePopUpAction` runs when the
    // player leaves without betting.
    using PopUp::Open;
    void Open(Game& game, Settle settle, Action closePopUpAction, Action fill = {});
    // Arms continue with the match screen's continuation after a settled bet.
    void OnRouletteResult(Action continuation);
    // A second spin after the double-bid sector, the stake now `multiplier` times.
    void RouletteForDoubleBid(std::int32_t multiplier);

    // Bound to buttons.
    void PlusMoney();
    void MinusMoney();
    void Offer();
    void SpinRoulette();
    void CloseWithoutBidding();
    bool Close() override;

    // Settles the sector at `degrees`, once per spin.
    void DoActionFromAngle(float degrees);
    float GetRotation();

    std::int32_t GetAmountToOffer() const { return amountToOffer; }
    SpinState GetSpinState() const { return spinState; }
    const std::map<int, RouletteResult>& GetRouletteActions() const { return rouletteActions; }

    void Start() override;
    void FixedUpdate() override;

private:
    void ShowStakePanel();
    void CheckAndUpdate();
    void EnableSpin(bool enabled);
    void HideAll();
    engine::Routine SettleWhenStopped();
    engine::Routine LeaveForComputer(float seconds);

    bool spinning = false;
    SpinState spinState = SpinState::Idle;
    std::int32_t amountToOffer = 0;
    std::int32_t lowestStake = 0, highestStake = 0;
    Action closePopUpAction;
    std::map<int, RouletteResult> rouletteActions;
    Settle settle;
    engine::RoutineHandle settling, leaving;
};

} // namespace popups
