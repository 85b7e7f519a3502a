#include "engine/render/LayerCache.h"

#include "engine/render/SdlColor.h"

namespace engine {

LayerCache::LayerCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    enabled_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
               SDL_RenderTargetSupported(renderer_);
}

LayerCache::~LayerCache() {
    if (picture_) SDL_DestroyTexture(picture_);
}

void LayerCache::ClearTarget(const Color& clear) {
    SDL_Color sdl = ToSdlColor(clear);
    SDL_SetRenderDrawColor(renderer_, sdl.r, sdl.g, sdl.b, sdl.a);
    SDL_RenderClear(renderer_);
}

void LayerCache::Draw(GeometryBatch& batch, const Color& clear) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    bool same = width == width_ && height == height_ && clear == clear_ && batch.SameDrawingAs(drawn_);
    reused_ = enabled_ && same && pictureKept_;
    // A world that moves is drawn straight to the frame; once it holds still
    // for a second frame it is kept.
    if (!reused_ && !(enabled_ && same && KeepPicture(batch, clear))) {
        drawn_ = batch; // before drawing, which puts the batch in drawing order
        width_ = width, height_ = height, clear_ = clear;
        pictureKept_ = false;
        ClearTarget(clear);
        batch.Draw(renderer_);
        return;
    }
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
}

// Draws the batch into the kept picture; false when it cannot be kept.
bool LayerCache::KeepPicture(GeometryBatch& batch, const Color& clear) {
    int width = 0, height = 0;
    if (picture_) SDL_QueryTexture(picture_, nullptr, nullptr, &width, &height);
    if (!picture_ || width != width_ || height != height_) {
        if (picture_) SDL_DestroyTexture(picture_);
        picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!picture_) return enabled_ = false;
    }
    if (SDL_SetRenderTarget(renderer_, picture_) != 0) {
        SDL_DestroyTexture(picture_);
        picture_ = nullptr;
        return enabled_ = false;
    }
    ClearTarget(clear);
    batch.Draw(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    return pictureKept_ = true;
}

} // namespace engine
