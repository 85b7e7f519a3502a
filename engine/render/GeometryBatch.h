#pragma once
// Triangles collected for one frame and drawn through SDL: layer by layer
// (lowest first); inside a layer far to near by depth (painter's order),
// equal depths in the order they were added. Consecutive triangles with the
// same texture go to SDL in one call; those with an opaque texture (or none)
// and opaque vertex colours are drawn without blending. An upright quad in
// one colour showing an upright part of its texture (pictures, texts and
// plain rectangles of the interface) is drawn as a rectangle copy or fill,
// which the software renderer does far faster than triangles. Draws wholly
// off the target or hidden under a later opaque rectangle are left out.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <SDL_render.h>

#include "engine/render/DrawnTexture.h"
#include "engine/render/OcclusionCulling.h"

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
    std::size_t TriangleCount() const { return indices_.size() / 3 + 2 * rectangles_; }
    // Whether drawing either gives the same pixels: the same draws of the
    // same textures, in the same order.
    bool SameDrawingAs(const GeometryBatch& other) const;

private:
    struct Rectangle {
        SDL_FRect target;
        SDL_FPoint uvMin, uvMax;
        SDL_Color color;
    };
    struct Item {
        SDL_Texture* texture;
        std::uint64_t serial;
        bool blend;
        int layer;
        float depth;
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
        bool isRectangle;
        Rectangle rectangle;
    };
    void FindHidden(SDL_Renderer* renderer);
    void DrawRectangle(SDL_Renderer* renderer, const Item& item, std::size_t index);

    std::vector<Item> items_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::size_t rectangles_ = 0;
    std::vector<SDL_Vertex> runVertices_;
    std::vector<int> runIndices_;
    std::vector<CulledDraw> culled_;
    OcclusionCulling culling_;
    std::vector<SDL_Rect> pieces_;
};

} // namespace engine
