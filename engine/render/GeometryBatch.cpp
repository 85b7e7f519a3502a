#include "engine/render/GeometryBatch.h"

#include <algorithm>

namespace engine {

void GeometryBatch::Add(const DrawnTexture& texture, std::span<const SDL_Vertex> vertices,
                        std::span<const int> indices, int layer, float depth) {
    if (indices.empty()) return;
    bool blend = !texture.opaque ||
                 std::any_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a != 255; });
    items_.push_back(Item{texture.texture, blend, layer, depth, vertices_.size(), vertices.size(), indices_.size(),
                          indices.size()});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void GeometryBatch::AddQuad(const DrawnTexture& texture, const SDL_Vertex (&corners)[4], int layer, float depth) {
    static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, corners, kQuadIndices, layer, depth);
}

void GeometryBatch::Draw(SDL_Renderer* renderer) {
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.depth > b.depth;
    });
    // A texture's (or, without one, the renderer's) blend mode is taken when
    // the geometry is queued, so it can change from one call to the next.
    auto flush = [&](SDL_Texture* texture, bool blend) {
        if (runIndices_.empty()) return;
        SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_RenderGeometry(renderer, texture, runVertices_.data(), static_cast<int>(runVertices_.size()),
                           runIndices_.data(), static_cast<int>(runIndices_.size()));
        runVertices_.clear();
        runIndices_.clear();
    };
    SDL_Texture* runTexture = nullptr;
    bool runBlend = false;
    for (const Item& item : items_) {
        if (item.texture != runTexture || item.blend != runBlend) {
            flush(runTexture, runBlend);
            runTexture = item.texture;
            runBlend = item.blend;
        }
        int base = static_cast<int>(runVertices_.size());
        runVertices_.insert(runVertices_.end(), vertices_.begin() + item.firstVertex,
                            vertices_.begin() + item.firstVertex + item.vertexCount);
        for (std::size_t i = 0; i < item.indexCount; ++i) runIndices_.push_back(base + indices_[item.firstIndex + i]);
    }
    flush(runTexture, runBlend);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void GeometryBatch::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
}

} // namespace engine
