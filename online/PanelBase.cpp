/*
 * Gives panels one overridable switch that acts on their owning object.
 */
#include "online/PanelBase.h"

#include "engine/runtime/SceneObject.h"

namespace online {

void PanelBase::Show(bool b) { GetObject().SetActive(b); }

} // namespace online
