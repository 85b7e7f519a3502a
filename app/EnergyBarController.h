#pragma once
// The energy bar of the main menu. The meter is always infinite, so the bar
// shows a full fill with the infinite sign; its game-mode gate fills the bar
// and then runs the chosen mode's action. Nothing is ever spent.

#include "app/EnergyManager.h"
#include "app/SignController.h"
#include "base/ConnectionBag.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <vector>

namespace app {

class EnergyBarController : public engine::Component {
public:
    // Set when the scene is built; the slider and its fill are taken from
    // the bar's own object when it wakes.
    engine::Ref<engine::Text> currentEnergy;
    engine::Ref<engine::Image> bottomIcon;
    std::shared_ptr<engine::Sprite> bottomIconInfiniteSprite;
    engine::Color bottomIconInfiniteColor;
    engine::Color energyInfiniteColor;
    engine::Ref<engine::Button> infoButton;
    engine::Ref<SignController> countDownClockSign;
    engine::Ref<SignController> countDownTimerSign;
    // One action per game mode.
    std::vector<std::function<void()>> StartGameModeEvent;
    float animationTime = 0.3f;

    void CheckIfEnergyEnough(int gameMode);
    void StartGameMode(int gameMode);
    void SetBarToInfinite();
    void UpdateEnergyBarState();
    void LerpEnergyBarLoad(std::function<void()> onFinish);

    engine::Slider* GetEnergyBar() const { return energyBar.Get(); }

    void Awake() override;
    void OnDestroy() override { Unsubscribe(); }
    void OnApplicationQuit() override { Unsubscribe(); }

private:
    void Subscribe();
    void Unsubscribe() { connections_.Clear(); }

    engine::Ref<engine::Slider> energyBar;
    engine::Ref<engine::Image> energyFillImage;
    engine::Ref<EnergyManager> EM;
    bool SubscribedToEvents = false;
    bool modeStarting_ = false;
    base::ConnectionBag connections_;
};

} // namespace app
