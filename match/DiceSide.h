#pragma once
// A face marker of a die: it stands on the face's centre and carries a
// trigger volume that follows the die; the die knocks (DieSound) whenever
// something enters it.

#include "base/Event.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/runtime/Component.h"

namespace match {

class DiceSide : public engine::Component {
public:
    // The volume is not owned; it must outlive the marker.
    void SetTrigger(engine::TriggerVolume& trigger);

private:
    base::Event<>::Connection knock_;
};

} // namespace match
