#pragma once
// A wheel's body as a component: while enabled on an active object, each fixed
// step steps the wheel with the other physics systems and turns the object
// about its z axis to the wheel's angle.

#include "base/Event.h"
#include "engine/physics/WheelBody.h"
#include "engine/runtime/Component.h"

namespace engine {

class WheelBodyComponent : public Component {
public:
    explicit WheelBodyComponent(const WheelSettings& settings = {}) : wheel_(settings) {}

    WheelBody& GetWheel() { return wheel_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    WheelBody wheel_;
    base::Event<>::Connection stepping_;
};

} // namespace engine
