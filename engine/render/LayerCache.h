#pragma once
// The bottom layer of a frame (the cleared target and the 3D world) kept as
// a picture on the software renderer, where rasterising the world's
// triangles costs far more than copying the picture: once a batch has drawn
// just what the last frame's did, the picture is kept, and copied instead of
// the triangles drawn again while the batch stays the same. A moving world
// is drawn straight to the frame. Other renderers draw the batch every frame.

#include <SDL_render.h>

#include "engine/render/GeometryBatch.h"
#include "engine/runtime/Color.h"

namespace engine {

class LayerCache {
public:
    explicit LayerCache(SDL_Renderer* renderer);
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // Clears the frame to `clear` and draws the batch over it.
    void Draw(GeometryBatch& batch, const Color& clear);
    // Whether the last Draw copied the kept picture.
    bool LastDrawReused() const { return reused_; }

private:
    bool KeepPicture(GeometryBatch& batch, const Color& clear);
    void ClearTarget(const Color& clear);

    SDL_Renderer* renderer_;
    bool enabled_;
    SDL_Texture* picture_ = nullptr;
    bool pictureKept_ = false; // the picture shows drawn_
    // What the last frame drew.
    GeometryBatch drawn_;
    int width_ = 0, height_ = 0;
    Color clear_;
    bool reused_ = false;
};

} // namespace engine
