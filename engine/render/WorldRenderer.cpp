/*
 * Walks the quads and then the boxes registered with a runtime, works out where each stands in the
 * world, looks up its textures and hands it to a painter that fills the batch. Nothing is drawn
 * here, and layer and depth go with each shape into the batch.
 */
#include "engine/render/WorldRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/BoxRenderer.h"
#include "engine/render/ComponentRegistry.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SceneMatrix.h"
#include "engine/render/WorldPainter.h"
#include "engine/runtime/SceneObject.h"

namespace engine {

void WorldRenderer::Paint(const Runtime& runtime, const CameraView& view, TextureCache& textures,
                          GeometryBatch& batch) {
    WorldPainter painter(view, batch);
    for (QuadRenderer* quad : ComponentRegistry<QuadRenderer>::In(runtime)) {
        glm::mat4 world = WorldMatrix(quad->GetObject());
        float halfWidth = quad->size.x * 0.5f, halfHeight = quad->size.y * 0.5f;
        // Places a point of the quad's own z = 0 plane in the world. A size of {4, 4} gives
        // corners at -2 and 2 before the object's transform.
        auto corner = [&](float x, float y, float u, float v) {
            return WorldVertex{glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)), glm::vec2(u, v)};
        };
        painter.Quad({corner(-halfWidth, halfHeight, 0, 0), corner(halfWidth, halfHeight, 1, 0),
                      corner(halfWidth, -halfHeight, 1, 1), corner(-halfWidth, -halfHeight, 0, 1)},
                     textures.Get(quad->material.sprite), quad->material.color, quad->layer, quad->gridCells);
    }
    for (BoxRenderer* box : ComponentRegistry<BoxRenderer>::In(runtime)) {
        // The size is applied to the unit cube first and the object's transform after it, so a
        // rotated box is stretched along its own axes.
        glm::mat4 world = glm::scale(WorldMatrix(box->GetObject()), ToGlm(box->size));
        std::array<BoxFace, 6> faces;
        for (std::size_t side = 0; side < faces.size(); ++side) {
            // The index doubles as the BoxSide value, so the faces must stay in the enum's order,
            // which the painter's side tables follow too.
            const Material& material = box->MaterialOf(static_cast<BoxSide>(side));
            faces[side] = BoxFace{textures.Get(material.sprite), material.color};
        }
        painter.Box(world, faces, box->layer);
    }
}

} // namespace engine
