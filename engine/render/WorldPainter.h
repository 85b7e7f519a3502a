#pragma once
// Projects the 3D world (flat quads such as the board and world-space
// interface, boxes such as dice and tokens) through a camera into a geometry
// batch. Triangles crossing the near plane are cut at it; large quads are cut
// into a grid so their texture bends little under SDL's affine mapping.

#include <array>
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/CameraView.h"
#include "engine/render/DrawnTexture.h"
#include "engine/render/GeometryBatch.h"
#include "engine/runtime/Color.h"

namespace engine {

struct WorldVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
};

// The look of one side of a box.
struct BoxFace {
    DrawnTexture texture;
    Color color = Color::White();
};

// Box sides, in the order a face list gives them.
enum class BoxSide { Right, Left, Top, Bottom, Back, Front };

class WorldPainter {
public:
    WorldPainter(const CameraView& view, GeometryBatch& batch) : view_(view), batch_(batch) {}

    // Corners in order round the edge. Painter's depth is the distance of the
    // centre unless given (world-space interface keeps its drawing order).
    void Quad(const std::array<WorldVertex, 4>& corners, const DrawnTexture& texture, const Color& color, int layer,
              int gridCells = 1, std::optional<float> depth = std::nullopt);
    // A unit cube (-0.5 to 0.5 on each axis) placed by `transform`; sides
    // turned away from the camera are skipped.
    void Box(const glm::mat4& transform, const std::array<BoxFace, 6>& faces, int layer);

    // Distance from the camera, the painter's depth of a point.
    float DepthOf(const glm::vec3& world) const;

private:
    void Triangle(const WorldVertex (&corners)[3], const DrawnTexture& texture, const SDL_Color& color, int layer,
                  float depth);
    const CameraView& view_;
    GeometryBatch& batch_;
};

} // namespace engine
