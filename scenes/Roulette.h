#pragma once
// The turn-order wheel: a Box2D wheel (the WheelBodyComponent on the same
// object) with one face per number of players. A spin gives it a random
// torque for one step, and while it spins its drag grows, so it always comes
// to rest; a tick sound follows its speed. HideAll fades the faces out and
// makes the wheel ready for another spin; the wheel keeps its angle.

#include "engine/physics/WheelBody.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "scenes/RouletteDrawer.h"

#include <vector>

namespace scenes {

class Roulette : public engine::Component {
public:
    static constexpr float kMinTorque = 1000;
    static constexpr float kMaxTorque = 3000;
    // Drag added per second of spinning.
    static constexpr float kDragGrowth = 0.3f;
    static constexpr float kFadeSeconds = 0.5f;

    // Set when the wheel is built: the faces by number of players (entries
    // 2 to 4 are used) and the wheel's own button.
    std::vector<engine::Ref<RouletteDrawer>> rouletteDrawers;
    engine::Ref<engine::Button> button;
    bool spinning = false;
    float defaultAngularDrag = 1;
    // Seconds until the next tick sound.
    float actualTimeToAudio = 10;

    // Draws the face for the players' number; every face opaque again.
    void InitializeRoulette(const std::vector<PlayerSelectPrefab*>& players);
    // A random torque, its sign from the local clock's seconds (odd:
    // counter-clockwise); the wheel's button is off until HideAll.
    void SpinRoulette();
    // Degrees in [0, 360).
    float GetRotation() const;
    // Degrees per second.
    float GetAngularVelocity() const;
    // Fades every face out over half a second and hides it; the button is
    // on again, the drag back to its default, the wheel not spinning.
    void HideAll();
    // Stops the wheel where it stands.
    void Stop();

    engine::WheelBody* GetRigidBody() const { return rigidBody; }

    // Takes the wheel from the object's WheelBodyComponent.
    void Awake() override;
    // The growing drag and the tick sound.
    void FixedUpdate() override;

private:
    engine::Routine FadeFaces();

    engine::WheelBody* rigidBody = nullptr;
    engine::RoutineHandle fade_;
};

} // namespace scenes
