#include "match/DieShading.h"

#include <algorithm>

#include "engine/runtime/SceneObject.h"

namespace match {

namespace {

// Outward normals of the box sides, in side order (right, left, top, bottom, back, front).
constexpr engine::Vector3 kNormals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

} // namespace

void DieShading::Update() {
    if (!box) return;
    engine::Quaternion rotation = GetObject().GetTransform().GetLocalRotation();
    engine::Vector3 towardsLight = light.Normalized();
    for (std::size_t side = 0; side < 6 && side < box->materials.size(); ++side) {
        float facing = std::max(0.0f, engine::Vector3::Dot(rotation * kNormals[side], towardsLight));
        float lit = ambient + (1 - ambient) * facing;
        box->materials[side].color = {color.r * lit, color.g * lit, color.b * lit, color.a};
    }
}

} // namespace match
