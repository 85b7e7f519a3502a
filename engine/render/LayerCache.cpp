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
    reused_ = false;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (!enabled_ || !Refresh(batch, clear, width, height)) {
        ClearTarget(clear);
        batch.Draw(renderer_);
        return;
    }
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
}

// Brings the kept picture up to the batch; false when it cannot be kept.
bool LayerCache::Refresh(GeometryBatch& batch, const Color& clear, int width, int height) {
    bool same = picture_ && width == width_ && height == height_ && clear == clear_ && batch.SameDrawingAs(drawn_);
    if (same) {
        reused_ = true;
        return true;
    }
    if (!picture_ || width != width_ || height != height_) {
        if (picture_) SDL_DestroyTexture(picture_);
        picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        width_ = width, height_ = height;
        if (!picture_) return enabled_ = false;
    }
    drawn_ = batch; // before drawing, which puts the batch in drawing order
    clear_ = clear;
    if (SDL_SetRenderTarget(renderer_, picture_) != 0) {
        SDL_DestroyTexture(picture_);
        picture_ = nullptr;
        return enabled_ = false;
    }
    ClearTarget(clear);
    batch.Draw(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

} // namespace engine
