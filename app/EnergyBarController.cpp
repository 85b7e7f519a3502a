/*
 * Shows the energy meter as a bar that fills and delays a game mode until the fill ends. On waking
 * it finds its slider, connects to the energy manager and draws the current state; later the
 * manager's events redraw it. Every redraw animates towards a full bar, whatever the energy is.
 */
#include "app/EnergyBarController.h"

#include "engine/log/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Tween.h"

#include <utility>

namespace app {

void EnergyBarController::Awake() {
    energyBar = GetObject().GetComponent<engine::Slider>();
    if (energyBar) {
        energyBar->SetValue(0);
        if (energyBar->fillRect) energyFillImage = energyBar->fillRect->GetObject().GetComponent<engine::Image>();
    }
    if (countDownTimerSign) countDownTimerSign->GetObject().SetActive(false);
    if (infoButton) infoButton->SetInteractable(false);
    // Must come before the check below, because it is what sets EM.
    Subscribe();
    // The meter announced infinite mode before this bar existed.
    if (EM && EM->InfiniteMode())
        SetBarToInfinite();
    else
        UpdateEnergyBarState();
}

void EnergyBarController::Subscribe() {
    if (SubscribedToEvents) return;
    SubscribedToEvents = true;
    EM = EnergyManager::Instance();
    if (!EM) return;
    connections_.Listen(EM->OnEnergyModified, [this] { UpdateEnergyBarState(); });
    connections_.Listen(EM->OnInfinityActivated, [this] { SetBarToInfinite(); });
    connections_.Listen(EM->OnInfinityActivated, [this] { UpdateEnergyBarState(); });
}

void EnergyBarController::UpdateEnergyBarState() {
    if (countDownClockSign) {
        countDownClockSign->GetObject().SetActive(false);
        if (infoButton) infoButton->SetInteractable(false);
    }
    LerpEnergyBarLoad({});
}

void EnergyBarController::LerpEnergyBarLoad(std::function<void()> onFinish) {
    // Without a slider there is nothing to wait for, so the follow-up runs at once and a game mode
    // can still start.
    if (!energyBar) {
        if (onFinish) onFinish();
        return;
    }
    auto fill = engine::Tween::SliderValue(*energyBar, 1.0f, animationTime);
    if (onFinish) fill->OnComplete(std::move(onFinish));
}

void EnergyBarController::SetBarToInfinite() {
    UpdateEnergyBarState();
    if (currentEnergy) currentEnergy->SetText("∞");
    if (bottomIcon) {
        bottomIcon->sprite = bottomIconInfiniteSprite;
        bottomIcon->color = bottomIconInfiniteColor;
    }
    if (energyFillImage) energyFillImage->color = energyInfiniteColor;
    if (infoButton) infoButton->SetInteractable(false);
}

void EnergyBarController::CheckIfEnergyEnough(int gameMode) {
    // A second press while the bar fills would start the mode twice.
    if (modeStarting_) return;
    // Set before the fill, because without a slider the callback runs inside the call; setting it
    // afterwards would leave it true and block every later press.
    modeStarting_ = true;
    LerpEnergyBarLoad([this, gameMode] {
        modeStarting_ = false;
        StartGameMode(gameMode);
    });
}

void EnergyBarController::StartGameMode(int gameMode) {
    engine::Log::Info("STARTED GAME");
    // An index outside the list, or an empty action, starts nothing.
    if (gameMode >= 0 && static_cast<std::size_t>(gameMode) < StartGameModeEvent.size() &&
        StartGameModeEvent[static_cast<std::size_t>(gameMode)])
        StartGameModeEvent[static_cast<std::size_t>(gameMode)]();
}

} // namespace app
