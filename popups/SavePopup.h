#pragma once
// The options dialog's nested save question.

#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "popups/SubPopUp.h"

namespace popups {

class SavePopup : public SubPopUp {
public:
    // Nothing reads it.
    engine::Ref<engine::SceneObject> reactivate;

    bool Close() override { return SubPopUp::Close(); }
};

} // namespace popups
