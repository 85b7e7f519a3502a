#pragma once
// The 3D physics world of the dice, on Bullet: static boxes (the board and any
// walls), dynamic boxes and trigger volumes. Time moves only through Step, which
// the runtime's fixed step calls; the contacts and trigger entries begun in the
// steps are raised by DispatchContacts, ordered by the objects' adding order.

#include "engine/physics/RigidBox.h"
#include "engine/physics/TriggerVolume.h"

#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Vector3.h"

#include <memory>

namespace engine {

struct SurfaceSettings {
    float friction = 0.6f;
    float restitution = 0.3f;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Vector3 gravity = {0.0f, -9.81f, 0.0f});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void AddStaticBox(Vector3 center, Vector3 halfExtents, SurfaceSettings surface = {});
    // Throws std::invalid_argument unless the mass is above 0.
    RigidBox& AddBox(const RigidBoxSettings& settings, Vector3 position,
                     Quaternion rotation = Quaternion::Identity());
    // A volume fixed in the world.
    TriggerVolume& AddTrigger(Vector3 halfExtents, Vector3 position);
    // A volume that follows the box, at an offset in the box's own frame.
    TriggerVolume& AddTrigger(Vector3 halfExtents, RigidBox& owner, Vector3 localOffset);

    // One step of the given length; the contacts it begins wait for dispatch.
    void Step(float seconds);
    // Raises the events of the contacts begun since the last dispatch. Handlers
    // may move bodies or add objects.
    void DispatchContacts();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
