#pragma once
// The set-up's third panel, which draws the turn order. It shows the wheel
// with one segment per playing seat and, hidden at first, one order banner
// per seat. A tap spins the wheel; once it has stopped, its angle picks the
// seat that plays first and the others follow in seat order: the banners
// appear numbered in that order and then the start button becomes usable.
// Reset (on the way back to the seats) ends a spin and everything it had
// still to do, stops the wheel where it stands and removes the banners.

#include "engine/runtime/Component.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "scenes/PlayerOrderBanner.h"
#include "scenes/Roulette.h"

#include <vector>

namespace scenes {

class RoulettePanel : public engine::Component {
public:
    // Seconds between the banners' appearances, and per banner before the
    // start button is usable.
    static constexpr float kBannerInterval = 1.0f / 3.0f;
    static constexpr float kStartDelayPerPlayer = 0.6f;
    // Below this speed (degrees per second) the wheel counts as stopped.
    static constexpr float kStoppedSpeed = 1;

    // Set when the panel is built.
    engine::Ref<Roulette> roulette;
    engine::Ref<engine::SceneObject> playerOrderBannerParent;
    engine::Prefab playerOrdeBannerPrefab;
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Animator> roulettePanelAnim;
    engine::Ref<engine::Image> throwRouletteArrow;
    // In seat order after Initialize, in turn order after the spin's result.
    std::vector<engine::Ref<PlayerOrderBanner>> playerOrderList;

    // The playing seats, in seat order: a hidden banner each, the wheel's face.
    void Initialize(const std::vector<PlayerSelectPrefab*>& players);
    // Bound to the wheel's button.
    void SpinRoulette();
    void Reset();
    // The turn order of the wheel's final angle (degrees).
    void ReArrangeList(float rotation);
    const std::vector<engine::Ref<PlayerOrderBanner>>& GetPlayersInOrder() const { return playerOrderList; }
    bool IsSpinPending() const { return spin_.id != 0; }

private:
    engine::Routine AwaitStop();

    engine::RoutineHandle spin_;
};

} // namespace scenes
