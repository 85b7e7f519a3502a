#include "match/DieShadow.h"

#include <algorithm>

#include "engine/runtime/SceneObject.h"

namespace match {

void DieShadow::Update() {
    if (!die || !quad) return;
    engine::Vector3 at = die->GetObject().GetTransform().GetLocalPosition();
    // 0 with the die resting on the board (its centre half a side up), 1 at fadeHeight.
    float rise = std::clamp((at.y - 0.5f) / fadeHeight, 0.0f, 1.0f);
    GetObject().GetTransform().SetLocalPosition({at.x, lift, at.z});
    float scale = side * (1 - (1 - smallest) * rise);
    quad->size = {scale, scale};
    quad->material.color.a = opacity * (1 - (1 - faintest) * rise);
}

} // namespace match
