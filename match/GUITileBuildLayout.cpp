/*
 * Toggles the buttons' common object, so plus and minus appear and vanish together.
 */
#include "match/GUITileBuildLayout.h"

#include "engine/runtime/SceneObject.h"

namespace match {

void GUITileBuildLayout::Show(bool show) { GetObject().SetActive(show); }

} // namespace match
