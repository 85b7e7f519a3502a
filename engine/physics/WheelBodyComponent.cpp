/*
 * Steps the wheel in the runtime's fixed phase for as long as the connection made in OnEnable is
 * held, then copies its angle to the object.
 */
#include "engine/physics/WheelBodyComponent.h"

#include "engine/runtime/Runtime.h"

namespace engine {

void WheelBodyComponent::OnEnable() {
    Runtime& runtime = GetRuntime();
    stepping_ = runtime.OnPhase(FramePhase::FixedSystems, [this, &runtime] {
        wheel_.Step(runtime.GetTime().GetFixedDeltaTime());
        Transform& transform = GetObject().GetTransform();
        Vector3 angles = transform.GetLocalEulerAngles();
        // Replaces z alone; x and y go back as they were read.
        angles.z = wheel_.Rotation();
        transform.SetLocalEulerAngles(angles);
    });
}

void WheelBodyComponent::OnDisable() { stepping_.Reset(); }

} // namespace engine
