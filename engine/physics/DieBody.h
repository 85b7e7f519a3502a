#pragma once
// What the dice logic needs of a die's body: where it is, how it moves, where
// its face markers are and when it starts touching something. RigidBox is the
// physical one; tests of the dice logic drive scripted fakes instead.

#include "base/Event.h"

#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Vector3.h"

namespace engine {

class DieBody {
public:
    virtual ~DieBody() = default;

    virtual Vector3 Position() const = 0;
    virtual Quaternion Rotation() const = 0;
    // Moves the body; its rotation and velocities stay as they are.
    virtual void Teleport(Vector3 position) = 0;
    // An instant change of angular velocity in radians per second, whatever the mass.
    virtual void AddAngularVelocity(Vector3 change) = 0;
    virtual float LinearSpeed() const = 0;
    // A point given in the body's own frame (a face marker), in world space.
    virtual Vector3 WorldPoint(Vector3 localPoint) const = 0;
    // Raised after a physics step in which the body started touching another
    // body or the board.
    virtual base::Event<>& ContactBegan() = 0;
};

} // namespace engine
