#pragma once
// A box that detects without colliding: it reports each object that starts to
// overlap it. It stands still in the world or follows a RigidBox at an offset
// in the box's own frame (a die's face marker). The world owns it.

#include "base/Event.h"

#include "engine/runtime/Vector3.h"

class btCollisionObject;

namespace engine {

class RigidBox;

class TriggerVolume {
public:
    TriggerVolume(btCollisionObject& object, const RigidBox* owner, Vector3 offset)
        : object_(object), owner_(owner), offset_(offset) {}
    TriggerVolume(const TriggerVolume&) = delete;
    TriggerVolume& operator=(const TriggerVolume&) = delete;

    // Raised after a physics step in which another object started to overlap
    // the volume (never the box it follows).
    base::Event<>& Entered() { return entered_; }
    const RigidBox* Owner() const { return owner_; }
    Vector3 Position() const;

    // Puts the volume where its owner's offset now is; the world calls it before
    // each step.
    void FollowOwner();

private:
    btCollisionObject& object_;
    const RigidBox* owner_;
    Vector3 offset_;
    base::Event<> entered_;
};

} // namespace engine
