#pragma once
// SDL's software rasteriser reads outside the texture (and may crash) on a
// large textured triangle, above all one reaching past the target. Such
// triangles are cut at their edges' midpoints until no edge is longer than
// the limit on screen; a cut at midpoints keeps each part's mapping of the
// texture exactly as the whole triangle's.

#include <span>
#include <vector>

#include <SDL_render.h>

namespace engine {

class LargeTriangles {
public:
    static constexpr float kMaxEdgePixels = 512;

    // Whether any triangle has an edge longer than the limit.
    static bool Any(std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    // The triangles, the large ones cut, as a vertex list and its indices.
    static void Cut(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                    std::vector<SDL_Vertex>& cutVertices, std::vector<int>& cutIndices);
};

} // namespace engine
