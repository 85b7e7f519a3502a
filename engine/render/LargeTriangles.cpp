/*
 * Splits a large triangle into four at the midpoints of its edges, and each part again, until no
 * edge is over the limit or the cuts reach their greatest depth. Any tells whether cutting is
 * needed; Cut passes small triangles through whole.
 */
#include "engine/render/LargeTriangles.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// An edge of exactly the limit is not long.
bool Long(const SDL_Vertex& a, const SDL_Vertex& b) {
    return std::hypot(a.position.x - b.position.x, a.position.y - b.position.y) > LargeTriangles::kMaxEdgePixels;
}

bool IsLarge(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return Long(a, b) || Long(b, c) || Long(c, a);
}

// The sum is taken as int, so it cannot overflow. Two values of 255 give 255, which keeps an
// opaque triangle's parts opaque.
std::uint8_t Mean(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a + b + 1) / 2);
}

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    return SDL_Vertex{SDL_FPoint{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
                      SDL_Color{Mean(a.color.r, b.color.r), Mean(a.color.g, b.color.g), Mean(a.color.b, b.color.b),
                                Mean(a.color.a, b.color.a)},
                      SDL_FPoint{(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

// Cuts so deep take edges of 32,768 pixels to the limit; what is larger is
// far off the target, and is cut no further.
constexpr int kMaxCuts = 6;

void CutTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int cuts,
                 std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    if (cuts == kMaxCuts || !IsLarge(a, b, c)) {
        // Each part gets three vertices of its own, with indices running on from those already in
        // the list.
        for (const SDL_Vertex* corner : {&a, &b, &c}) {
            indices.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(*corner);
        }
        return;
    }
    const SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    // Three corner parts and the middle one, all wound like the whole. Every edge is halved, so
    // 1,000 pixels become 500 after one cut.
    for (const auto& [p, q, r] : {std::array{&a, &ab, &ca}, std::array{&ab, &b, &bc}, std::array{&ca, &bc, &c},
                                  std::array{&ab, &bc, &ca}})
        CutTriangle(*p, *q, *r, cuts + 1, vertices, indices);
}

} // namespace

bool LargeTriangles::Any(std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (IsLarge(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]])) return true;
    return false;
}

void LargeTriangles::Cut(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                         std::vector<SDL_Vertex>& cutVertices, std::vector<int>& cutIndices) {
    // Appends to the output lists without clearing them.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        CutTriangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], 0, cutVertices,
                    cutIndices);
}

} // namespace engine
