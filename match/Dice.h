#pragma once
// One die: its body in the dice's physics world and its six face markers.
// The die's object follows its body after every physics step; the body's
// frame is the dice group's (y up, the board at y = 0), so the die's local
// pose under the group is the body's pose. A die knocks (DieSound) whenever
// its body starts touching something.

#include <vector>

#include "base/Event.h"
#include "engine/physics/DieBody.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Vector3.h"

namespace match {

class Dice : public engine::Component {
public:
    static constexpr int kFaces = 6;

    // Marker i is a child object standing on the face that shows i + 1.
    std::vector<engine::Ref<engine::SceneObject>> diceSides;

    // The body is not owned; it must outlive the die.
    void SetBody(engine::DieBody& body);
    engine::DieBody& GetBody() const { return *rigidBody_; }

    // Puts the die at `position` (its rotation and velocities stay) and
    // spins it: a draw in [minTorque, maxTorque] for x, y and z in turn,
    // times torqueModifier, added to its angular velocity.
    void Throw(engine::Vector3 position, float minTorque, float maxTorque, float torqueModifier);
    // The face whose marker stands highest, 1 to 6; the first of equal
    // heights wins. Every pose gives one of the six faces.
    int GetDiceResult() const;

    void FixedUpdate() override;

private:
    void FollowBody();

    engine::DieBody* rigidBody_ = nullptr;
    base::Event<>::Connection knock_;
};

} // namespace match
