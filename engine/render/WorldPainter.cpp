/*
 * Turns world-space quads and boxes into screen-space triangles. A box is reduced to the quads of
 * its sides that face the camera, a quad to two triangles per grid cell, and each triangle is
 * moved to camera space, cut at the near plane, projected and added to the batch. Layer and depth
 * pass through that chain unchanged, so cutting a triangle does not alter its place in the drawing
 * order.
 */
#include "engine/render/WorldPainter.h"

#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/SdlColor.h"

namespace engine {

namespace {

struct ClipVertex {
    glm::vec3 camera;
    glm::vec2 uv;
};

// Needs its two ends on opposite sides of the plane, which also keeps the divisor from being zero.
// With z at -1 and 3 and the plane at 1, t is 2 / 4 = 0.5.
ClipVertex Between(const ClipVertex& a, const ClipVertex& b, float nearPlane) {
    float t = (nearPlane - a.camera.z) / (b.camera.z - a.camera.z);
    return ClipVertex{a.camera + (b.camera - a.camera) * t, a.uv + (b.uv - a.uv) * t};
}

WorldVertex Lerp(const WorldVertex& a, const WorldVertex& b, float t) {
    return WorldVertex{a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
}

} // namespace

float WorldPainter::DepthOf(const glm::vec3& world) const {
    return glm::length(world - view_.position);
}

void WorldPainter::Quad(const std::array<WorldVertex, 4>& corners, const DrawnTexture& texture, const Color& color,
                        int layer,
                        int gridCells, std::optional<float> depth) {
    SDL_Color sdlColor = ToSdlColor(color);
    // Tested after conversion, so an opacity small enough to convert to 0 adds no triangles
    // either.
    if (sdlColor.a == 0) return;
    gridCells = gridCells < 1 ? 1 : gridCells;
    for (int row = 0; row < gridCells; ++row) {
        // Neighbouring cells get their shared edge from the same fraction, so no gap opens between
        // them. With 4 cells, row 1 runs from 0.25 to 0.5.
        float v0 = static_cast<float>(row) / gridCells, v1 = static_cast<float>(row + 1) / gridCells;
        WorldVertex left0 = Lerp(corners[0], corners[3], v0), left1 = Lerp(corners[0], corners[3], v1);
        WorldVertex right0 = Lerp(corners[1], corners[2], v0), right1 = Lerp(corners[1], corners[2], v1);
        for (int column = 0; column < gridCells; ++column) {
            float u0 = static_cast<float>(column) / gridCells, u1 = static_cast<float>(column + 1) / gridCells;
            WorldVertex a = Lerp(left0, right0, u0), b = Lerp(left0, right0, u1);
            WorldVertex c = Lerp(left1, right1, u1), d = Lerp(left1, right1, u0);
            // Both triangles of a cell share one depth, taken at the middle of its diagonal; a
            // depth given by the caller holds for the whole quad.
            float cellDepth = depth ? *depth : DepthOf((a.position + c.position) * 0.5f);
            Triangle({a, b, c}, texture, sdlColor, layer, cellDepth);
            Triangle({a, c, d}, texture, sdlColor, layer, cellDepth);
        }
    }
}

void WorldPainter::Box(const glm::mat4& transform, const std::array<BoxFace, 6>& faces, int layer) {
    // Each side as its outward normal and two in-plane axes of the unit cube.
    static const glm::vec3 kNormals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // On each side, the cross product of across and minus up is the outward normal. The facing
    // test below relies on this, so a changed axis must keep it.
    static const glm::vec3 kAcross[6] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {1, 0, 0}};
    static const glm::vec3 kUp[6] = {{0, 1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, 1, 0}};
    for (int side = 0; side < 6; ++side) {
        glm::vec3 centre = kNormals[side] * 0.5f;
        glm::vec3 local[4] = {centre - kAcross[side] * 0.5f + kUp[side] * 0.5f,
                              centre + kAcross[side] * 0.5f + kUp[side] * 0.5f,
                              centre + kAcross[side] * 0.5f - kUp[side] * 0.5f,
                              centre - kAcross[side] * 0.5f - kUp[side] * 0.5f};
        std::array<WorldVertex, 4> corners;
        static const glm::vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) corners[i] = WorldVertex{glm::vec3(transform * glm::vec4(local[i], 1.0f)), kUvs[i]};
        glm::vec3 worldCentre(transform * glm::vec4(centre, 1.0f));
        // Taken from the transformed corners, so it stays perpendicular to the side under uneven
        // scaling. A side squashed to no area gives a zero vector and is skipped.
        glm::vec3 worldNormal = glm::cross(corners[1].position - corners[0].position,
                                           corners[3].position - corners[0].position);
        // Compares with the direction from the camera to this side, not the viewing direction,
        // because perspective can reveal a side that lies parallel to the viewing axis.
        if (glm::dot(worldNormal, worldCentre - view_.position) >= 0.0f) continue;
        Quad(corners, faces[side].texture, faces[side].color, layer, 1, DepthOf(worldCentre));
    }
}

void WorldPainter::Triangle(const WorldVertex (&corners)[3], const DrawnTexture& texture, const SDL_Color& color,
                            int layer, float depth) {
    ClipVertex in[3];
    for (int i = 0; i < 3; ++i) in[i] = ClipVertex{view_.ToCameraSpace(corners[i].position), corners[i].uv};
    // Cutting by one plane leaves at most four corners: three from a triangle with one corner in
    // front, four with two in front, none with all behind.
    ClipVertex kept[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const ClipVertex& current = in[i];
        const ClipVertex& next = in[(i + 1) % 3];
        bool currentIn = current.camera.z >= view_.nearPlane, nextIn = next.camera.z >= view_.nearPlane;
        if (currentIn) kept[count++] = current;
        if (currentIn != nextIn) kept[count++] = Between(current, next, view_.nearPlane);
    }
    if (count < 3) return;
    SDL_Vertex vertices[4];
    for (int i = 0; i < count; ++i) {
        glm::vec3 screen = view_.CameraToScreen(kept[i].camera);
        vertices[i] = SDL_Vertex{SDL_FPoint{screen.x, screen.y}, color, SDL_FPoint{kept[i].uv.x, kept[i].uv.y}};
    }
    // The kept corners stay in order round the edge, so two triangles sharing corner 0 fill a
    // four-cornered piece; a three-cornered one uses the first three indices.
    static constexpr int kFan[6] = {0, 1, 2, 0, 2, 3};
    batch_.Add(texture, std::span<const SDL_Vertex>(vertices, count), std::span<const int>(kFan, count == 4 ? 6 : 3),
               layer, depth);
}

} // namespace engine
