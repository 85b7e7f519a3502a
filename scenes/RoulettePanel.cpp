/*
 * Turns the wheel's resting angle into a turn order. Initialize fills playerOrderList with hidden
 * banners in seat order, SpinRoulette starts the wheel and a routine that waits for it to slow
 * down, and ReArrangeList rotates that same list and schedules the banners and the start button.
 * The routine and the delayed calls outlive the methods that start them, so Reset cancels both
 * before it destroys the banners.
 */
#include "scenes/RoulettePanel.h"

#include "engine/runtime/Runtime.h"

#include <cmath>
#include <deque>
#include <string>

namespace scenes {

void RoulettePanel::Initialize(const std::vector<PlayerSelectPrefab*>& players) {
    if (startButton) startButton->SetInteractable(false);
    if (throwRouletteArrow) throwRouletteArrow->GetObject().SetActive(true);
    playerOrderList.clear();
    for (PlayerSelectPrefab* seat : players) {
        engine::SceneObject& copy = GetRuntime().Instantiate(playerOrdeBannerPrefab, playerOrderBannerParent.Get());
        copy.GetTransform().SetLocalScale(engine::Vector3::One());
        copy.SetActive(false);
        PlayerOrderBanner* banner = copy.GetComponent<PlayerOrderBanner>();
        if (!banner) continue;
        banner->Initialize(*seat);
        playerOrderList.emplace_back(banner);
    }
    if (roulette) roulette->InitializeRoulette(players);
}

void RoulettePanel::SpinRoulette() {
    if (!roulette || roulette->spinning) return;
    if (throwRouletteArrow) throwRouletteArrow->GetObject().SetActive(false);
    roulette->SpinRoulette();
    spin_ = StartRoutine(AwaitStop());
}

engine::Routine RoulettePanel::AwaitStop() {
    // Box2D turns a torque into speed only when it steps, so right after the spin the wheel can
    // still read as stopped; this second keeps the wait from ending at once.
    co_await engine::WaitSeconds(1);
    co_await engine::WaitUntil(
        [this] { return !roulette || std::abs(roulette->GetAngularVelocity()) < kStoppedSpeed; });
    // Cleared first, so IsSpinPending is already false while the order is rearranged.
    spin_ = {};
    if (roulette) ReArrangeList(roulette->GetRotation());
}

void RoulettePanel::ReArrangeList(float rotation) {
    const int count = static_cast<int>(playerOrderList.size());
    if (count == 0) return;
    const float segment = 360.0f / static_cast<float>(count);
    // A boundary angle belongs to the lower segment.
    int first = 0;
    // Searches from the last segment down for a start below the angle. With 4 seats a segment is
    // 90 degrees: 200 exceeds 180 and gives 2, exactly 180 gives 1, and 0 exceeds no start and
    // leaves seat 0.
    for (int i = count - 1; i >= 0; --i) {
        if (rotation > segment * static_cast<float>(i)) {
            first = i;
            break;
        }
    }
    std::deque<engine::Ref<PlayerOrderBanner>> queue(playerOrderList.begin(), playerOrderList.end());
    for (int turn = 0; turn < first; ++turn) {
        queue.push_back(queue.front());
        queue.pop_front();
    }
    playerOrderList.clear();
    int position = 1;
    for (const engine::Ref<PlayerOrderBanner>& banner : queue) {
        playerOrderList.push_back(banner);
        if (!banner) continue;
        banner->GetObject().SetAsLastSibling();
        banner->SetPosition(position);
        Invoke("ShowBanner" + std::to_string(position), static_cast<float>(position) * kBannerInterval, [banner] {
            if (banner) banner->GetObject().SetActive(true);
        });
        ++position;
    }
    // With 4 seats the button follows after 2.4 seconds, the last banner having appeared after
    // about 1.33.
    Invoke("EnableStart", static_cast<float>(count) * kStartDelayPerPlayer, [this] {
        if (!startButton) return;
        startButton->SetInteractable(true);
        if (engine::Animator* animator = startButton->GetObject().GetComponent<engine::Animator>())
            animator->SetTrigger("anim");
    });
}

void RoulettePanel::Reset() {
    StopRoutine(spin_);
    spin_ = {};
    CancelInvoke();
    if (roulette) {
        roulette->HideAll();
        roulette->Stop();
    }
    if (startButton) startButton->SetInteractable(false);
    for (const engine::Ref<PlayerOrderBanner>& banner : playerOrderList)
        if (banner) banner->GetObject().Destroy();
    playerOrderList.clear();
}

} // namespace scenes
