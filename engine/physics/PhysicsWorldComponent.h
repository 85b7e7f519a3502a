#pragma once
// Puts a PhysicsWorld on a scene object and into the frame loop: while the
// component is enabled on an active object, each fixed step steps the world
// with the other physics systems, then raises its contacts in the contact stage.

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Component.h"

namespace engine {

class PhysicsWorldComponent : public Component {
public:
    explicit PhysicsWorldComponent(Vector3 gravity = {0.0f, -9.81f, 0.0f}) : world_(gravity) {}

    PhysicsWorld& GetWorld() { return world_; }
    // Raised after each step, before its contacts: bodies' objects follow here.
    base::Event<>& Stepped() { return stepped_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    PhysicsWorld world_;
    base::Event<> stepped_;
    base::Event<>::Connection stepping_;
    base::Event<>::Connection dispatching_;
};

} // namespace engine
