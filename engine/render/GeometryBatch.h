#pragma once
// Triangles collected for one frame and drawn with SDL_RenderGeometry: layer
// by layer (lowest first); inside a layer far to near by depth (painter's
// order), equal depths in the order they were added. Consecutive triangles
// with the same texture go to SDL in one call; those with an opaque texture
// (or none) and opaque vertex colours are drawn without blending.

#include <cstddef>
#include <span>
#include <vector>

#include <SDL_render.h>

#include "engine/render/DrawnTexture.h"

namespace engine {

class GeometryBatch {
public:
    // Indices refer to the given vertices.
    void Add(const DrawnTexture& texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
             int layer = 0, float depth = 0.0f);
    // A quad from four corners in order round its edge.
    void AddQuad(const DrawnTexture& texture, const SDL_Vertex (&corners)[4], int layer = 0, float depth = 0.0f);
    void Draw(SDL_Renderer* renderer);
    void Clear();
    std::size_t TriangleCount() const { return indices_.size() / 3; }

private:
    struct Item {
        SDL_Texture* texture;
        bool blend;
        int layer;
        float depth;
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
    };
    std::vector<Item> items_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<SDL_Vertex> runVertices_;
    std::vector<int> runIndices_;
};

} // namespace engine
