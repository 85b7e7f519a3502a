/*
 * Runs one gamble from choosing the stake to settling the spin. Open prepares the stake panel,
 * Offer fixes the stake and frees the wheel, and SpinRoulette starts the wheel and a routine that
 * waits for it to stop. That routine passes the final angle to DoActionFromAngle, which calls the
 * settlement. The spin state decides which step is accepted, so a button pressed out of turn has
 * no effect.
 */
#include "popups/RoulettePopUp.h"

#include "app/AudioManager.h"
#include "core/Game.h"
#include "core/PersistenceHelper.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "popups/MatchScreen.h"
#include "popups/RouletteSectors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace popups {
namespace {

constexpr float kMinTorque = 500, kMaxTorque = 3000;
constexpr float kDragGrowth = 0.3f;
constexpr float kStoppedSpeed = 0.02f;
constexpr float kFirstWait = 1;

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void ShowObject(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, std::int32_t amount) {
    if (text) text->SetText(PersistenceHelper::ToMoneyFormat(amount));
}

} // namespace

// Copies the sector table into a map. An entry that is already present is kept, since emplace does
// not overwrite.
void RoulettePopUp::Start() {
    for (int k = 0; k < RouletteSectors::kCount; ++k)
        rouletteActions.emplace(k, RouletteSectors::kSectors[static_cast<std::size_t>(k)].result);
}

void RoulettePopUp::Open(Game& game, Settle settlement, Action close, Action fill) {
    const GameConfig& rules = game.GetGameConfig();
    // The rules are captured by reference and must still exist when the fill-in runs, which for a
    // queued dialog is later than this call.
    PopUp::Open([this, &rules, settlement = std::move(settlement), close = std::move(close), fill = std::move(fill)] {
        GetObject().SetActive(true);
        SetInteractable(continueButton, false);
        closePopUpAction = close;
        settle = settlement;
        // The narrower bound wins on each side. With the default 50000 to 150000 and rules of
        // 20000 to 100000, the stake runs from 50000 to 100000. Bounds that do not overlap leave
        // the lowest above the highest, and then no stake can be offered.
        lowestStake = std::max(minAmountToGamble, rules.GetRouletteMinBid());
        highestStake = std::min(maxAmountToGamble, rules.GetRouletteMaxBid());
        ShowStakePanel();
        if (fill) fill();
        // Ends a countdown left from an earlier opening, so that it cannot press the leave button
        // in this one.
        StopRoutine(leaving);
        if (gameViewController != nullptr && gameViewController->ActualPlayerIsIA())
            leaving = StartRoutine(LeaveForComputer(computerLeaveDelay), engine::RoutineEnd::OnDisable);
    });
}

void RoulettePopUp::ShowStakePanel() {
    StopRoutine(settling);
    HideAll();
    spinState = SpinState::Idle;
    EnableSpin(false);
    ShowObject(rouletteLayout, false);
    ShowObject(offerPanel, true);
    ShowObject(offerDarkPanel, true);
    amountToOffer = lowestStake;
    CheckAndUpdate();
}

void RoulettePopUp::CheckAndUpdate() {
    const bool valid = lowestStake <= highestStake;
    // Plus stays enabled only while a whole step fits. With a highest stake of 105000 and steps of
    // 10000 it stops at 100000 and does not jump to the bound.
    SetInteractable(plusButton, valid && amountToOffer <= highestStake - offerStepAmount);
    SetInteractable(minusButton, valid && amountToOffer >= lowestStake + offerStepAmount);
    SetInteractable(offerButton, valid);
    Write(offerAmountText, amountToOffer);
}

void RoulettePopUp::PlusMoney() {
    if (amountToOffer <= highestStake - offerStepAmount) amountToOffer += offerStepAmount;
    CheckAndUpdate();
}

void RoulettePopUp::MinusMoney() {
    if (amountToOffer >= lowestStake + offerStepAmount) amountToOffer -= offerStepAmount;
    CheckAndUpdate();
}

// Commits the stake. The computer's countdown is stopped, and once the state is no longer Idle,
// CloseWithoutBidding is refused.
void RoulettePopUp::Offer() {
    if (spinState != SpinState::Idle || lowestStake > highestStake) return;
    StopRoutine(leaving);
    ShowObject(offerPanel, false);
    ShowObject(offerDarkPanel, false);
    ShowObject(rouletteLayout, true);
    Write(offerAmountResult, amountToOffer);
    spinState = SpinState::Ready;
    EnableSpin(true);
}

void RoulettePopUp::EnableSpin(bool enabled) {
    SetInteractable(rouletteButton, enabled);
    SetInteractable(wheelButton, enabled);
}

void RoulettePopUp::SpinRoulette() {
    if (spinState != SpinState::Ready) return;
    const float torque = GetRuntime().GetRandom().Range(kMinTorque, kMaxTorque);
    // The direction comes from the clock: an odd second turns the wheel with positive torque, an
    // even one with negative.
    const bool odd = GetRuntime().GetClock().LocalNow().Civil().second % 2 == 1;
    if (rigidBody) rigidBody->ApplyTorqueForOneStep(odd ? torque : -torque);
    spinning = true;
    spinState = SpinState::Spinning;
    EnableSpin(false);
    actualTimeToAudio = 0.02f;
    // Bound to the dialog being enabled, so hiding it ends the wait and the spin is not settled
    // behind the player's back.
    settling = StartRoutine(SettleWhenStopped(), engine::RoutineEnd::OnDisable);
}

engine::Routine RoulettePopUp::SettleWhenStopped() {
    // The torque acts in a physics step, so a wheel tested at once could still be at rest and pass
    // for stopped. The fixed wait lets it get moving first.
    co_await engine::WaitSeconds(kFirstWait);
    co_await engine::WaitUntil(
        [this] { return rigidBody == nullptr || std::abs(rigidBody->AngularVelocity()) < kStoppedSpeed; });
    DoActionFromAngle(GetRotation());
}

// Also enables the continue button. This has to come before the settlement, because a double bid
// disables the button again for its second spin.
float RoulettePopUp::GetRotation() {
    SetInteractable(continueButton, true);
    return rigidBody ? rigidBody->Rotation() : 0;
}

void RoulettePopUp::DoActionFromAngle(float degrees) {
    if (spinState != SpinState::Spinning) return;
    const int sector = RouletteSectors::IndexAt(degrees);
    const auto found = rouletteActions.find(sector);
    // Falls back to the sector table when the map has no entry for the sector, for example before
    // Start has filled it.
    const RouletteResult result = found != rouletteActions.end()
                                      ? found->second
                                      : RouletteSectors::kSectors[static_cast<std::size_t>(sector)].result;
    engine::Log::Info("Roulette angular velocity " + std::to_string(rigidBody ? rigidBody->AngularVelocity() : 0));
    engine::Log::Info("Roulette angle " + std::to_string(degrees));
    engine::Log::Info(std::string("Roulette result ") +
                      std::string(RouletteSectors::kSectors[static_cast<std::size_t>(sector)].label));
    engine::Log::Info("Roulette stake " + std::to_string(amountToOffer));
    // Set before the settlement runs, because a double bid sets Ready from inside it. Setting it
    // afterwards would block the second spin.
    spinState = SpinState::Settled;
    // A double bid calls back into RouletteForDoubleBid before this returns.
    const bool applied = settle && settle(result, amountToOffer);
    // A missing settlement counts as a refusal too.
    if (!applied) ShowStakePanel();
}

void RoulettePopUp::OnRouletteResult(Action continuation) {
    if (!continueButton) return;
    // Drops earlier listeners, so a repeated call replaces the continuation instead of adding a
    // second one.
    continueButton->onClick.RemoveAllListeners();
    continueButton->onClick.AddListener([this, continuation = std::move(continuation)] {
        continueButton->onClick.RemoveAllListeners();
        if (continuation) continuation();
        HideAll();
        PopUp::Close();
    });
}

void RoulettePopUp::RouletteForDoubleBid(std::int32_t multiplier) {
    spinning = false;
    // Changes the shown amount alone. A stake of 50000 with multiplier 2 shows 100000, while
    // amountToOffer stays 50000 and is what the next settlement receives. The product is formed in
    // 64 bits and held to the 32-bit range so that it cannot wrap.
    Write(offerAmountResult, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                 static_cast<std::int64_t>(multiplier) * amountToOffer,
                                 std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    if (rigidBody) rigidBody->SetAngularDamping(defaultAngularDrag);
    spinState = SpinState::Ready;
    EnableSpin(true);
    SetInteractable(continueButton, false);
}

void RoulettePopUp::FixedUpdate() {
    const float step = GetRuntime().GetTime().GetFixedDeltaTime();
    // Drag grows by 0.3 a second, so from 1 it reaches 1.6 after two seconds and brakes the wheel
    // harder the longer it turns.
    if (spinning && rigidBody) rigidBody->SetAngularDamping(rigidBody->AngularDamping() + step * kDragGrowth);
    actualTimeToAudio -= step;
    if (actualTimeToAudio >= 0) return;
    // The faster the wheel, the shorter the pause between sounds: a speed of 450 gives 4 and a
    // pause of 0.25 seconds. Below 100 the pause is infinite, and subtracting steps never shortens
    // it, so the sound rests until SpinRoulette sets the timer again.
    const int hundreds = static_cast<int>(rigidBody ? rigidBody->AngularVelocity() : 0) / 100;
    actualTimeToAudio =
        hundreds == 0 ? std::numeric_limits<float>::infinity() : 1.0f / static_cast<float>(std::abs(hundreds));
    if (app::AudioManager* audio = app::AudioManager::instance()) audio->ForcePlaySfx("Roulette");
}

// Hides no object. It ends the growth of the drag and restores the default, without which the next
// spin would start already braked.
void RoulettePopUp::HideAll() {
    if (rigidBody) rigidBody->SetAngularDamping(defaultAngularDrag);
    spinning = false;
}

engine::Routine RoulettePopUp::LeaveForComputer(float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (leaveButton && leaveButton->IsInteractable()) leaveButton->Click();
}

void RoulettePopUp::CloseWithoutBidding() {
    if (spinState != SpinState::Idle) return;
    StopRoutine(leaving);
    // Leaves the hiding of the dialog to the action, since nothing here calls Close.
    if (closePopUpAction) closePopUpAction();
}

bool RoulettePopUp::Close() {
    // Both routines end before the base Close, so neither a turning wheel nor the computer's
    // countdown acts on a closed dialog.
    StopRoutine(settling);
    StopRoutine(leaving);
    HideAll();
    spinState = SpinState::Idle;
    return PopUp::Close();
}

} // namespace popups
