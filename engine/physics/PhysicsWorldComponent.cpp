/*
 * Connects the world to two phases of the runtime's fixed step while enabled and drops both
 * connections when disabled, so that neither stepping nor contact events go on.
 */
#include "engine/physics/PhysicsWorldComponent.h"

#include "engine/runtime/Runtime.h"

namespace engine {

void PhysicsWorldComponent::OnEnable() {
    Runtime& runtime = GetRuntime();
    stepping_ = runtime.OnPhase(FramePhase::FixedSystems, [this, &runtime] {
        world_.Step(runtime.GetTime().GetFixedDeltaTime());
        stepped_.Raise();
    });
    dispatching_ = runtime.OnPhase(FramePhase::FixedContacts, [this] { world_.DispatchContacts(); });
}

void PhysicsWorldComponent::OnDisable() {
    stepping_.Reset();
    dispatching_.Reset();
}

} // namespace engine
