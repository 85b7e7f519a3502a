#include "engine/render/GeometryBatch.h"

#include <algorithm>

namespace engine {

void GeometryBatch::Add(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                        int layer, float depth) {
    if (indices.empty()) return;
    items_.push_back(Item{texture, layer, depth, vertices_.size(), vertices.size(), indices_.size(), indices.size()});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void GeometryBatch::AddQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4], int layer, float depth) {
    static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, corners, kQuadIndices, layer, depth);
}

void GeometryBatch::Draw(SDL_Renderer* renderer) {
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.depth > b.depth;
    });
    auto flush = [&](SDL_Texture* texture) {
        if (runIndices_.empty()) return;
        SDL_RenderGeometry(renderer, texture, runVertices_.data(), static_cast<int>(runVertices_.size()),
                           runIndices_.data(), static_cast<int>(runIndices_.size()));
        runVertices_.clear();
        runIndices_.clear();
    };
    SDL_Texture* runTexture = nullptr;
    for (const Item& item : items_) {
        if (item.texture != runTexture) {
            flush(runTexture);
            runTexture = item.texture;
        }
        int base = static_cast<int>(runVertices_.size());
        runVertices_.insert(runVertices_.end(), vertices_.begin() + item.firstVertex,
                            vertices_.begin() + item.firstVertex + item.vertexCount);
        for (std::size_t i = 0; i < item.indexCount; ++i) runIndices_.push_back(base + indices_[item.firstIndex + i]);
    }
    flush(runTexture);
}

void GeometryBatch::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
}

} // namespace engine
