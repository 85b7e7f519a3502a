/*
 * Makes an SDL renderer over either a window or a 32-bit surface in memory, and owns the pair
 * until destroyed. Just one of window_ and surface_ is set, and the methods that differ between
 * the two kinds test that pointer. Sizes are asked of the renderer on each call, so nothing has to
 * be updated when a window is resized.
 */
#include "engine/render/RenderSurface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/render/SdlColor.h"

namespace engine {

RenderSurface::RenderSurface(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : window_(window), surface_(surface), renderer_(renderer) {
    // SDL's default mode ignores alpha when filling shapes and drawing lines. Textures carry a
    // blend mode of their own, which this does not touch.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<RenderSurface> RenderSurface::OpenWindow(const std::string& title, int width, int height) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    // The -1 takes the first driver that supports the flags, and vsync makes Present wait for the
    // display.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        // The text is copied before the clean-up, because further SDL calls may replace it.
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window);
        throw std::runtime_error("cannot make the window's renderer: " + error);
    }
    return std::unique_ptr<RenderSurface>(new RenderSurface(window, nullptr, renderer));
}

std::unique_ptr<RenderSurface> RenderSurface::CreateHeadless(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(std::string("cannot make the headless surface: ") + SDL_GetError());
    // The renderer draws into the surface without owning it, so the surface must outlive it and be
    // freed separately.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        std::string error = SDL_GetError();
        SDL_FreeSurface(surface);
        throw std::runtime_error("cannot make the software renderer: " + error);
    }
    return std::unique_ptr<RenderSurface>(new RenderSurface(nullptr, surface, renderer));
}

RenderSurface::~RenderSurface() {
    // The renderer goes first, while the surface or window it draws to still exists.
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

int RenderSurface::Width() const {
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    return width;
}

int RenderSurface::Height() const {
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &height);
    return height;
}

// Compares widths only: 1600 output pixels over a window 800 wide give 2. A width of 0 gives 1
// instead of a division by zero.
float RenderSurface::PixelScale() const {
    if (!window_) return 1.0f;
    int windowWidth = 0;
    SDL_GetWindowSize(window_, &windowWidth, nullptr);
    return windowWidth > 0 ? static_cast<float>(Width()) / static_cast<float>(windowWidth) : 1.0f;
}

void RenderSurface::Clear(const Color& color) {
    SDL_Color sdl = ToSdlColor(color);
    SDL_SetRenderDrawColor(renderer_, sdl.r, sdl.g, sdl.b, sdl.a);
    SDL_RenderClear(renderer_);
}

void RenderSurface::Present() {
    SDL_RenderPresent(renderer_);
}

bool RenderSurface::SavePng(const std::string& path) const {
    // SDL may queue drawing commands, and surface_ is read directly below, so they have to be
    // carried out first.
    SDL_RenderFlush(renderer_);
    SDL_Surface* frame = surface_;
    SDL_Surface* readBack = nullptr;
    if (!frame) {
        readBack = SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_ARGB8888);
        if (readBack && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, readBack->pixels,
                                             readBack->pitch) != 0) {
            // A failed read leaves frame null, so it ends in the same error line and false result
            // as a failed allocation.
            SDL_FreeSurface(readBack);
            readBack = nullptr;
        }
        frame = readBack;
    }
    bool saved = frame && IMG_SavePNG(frame, path.c_str()) == 0;
    if (!saved) Log::Error("Render: cannot write the frame to " + path + ": " + SDL_GetError());
    // Only the temporary copy is freed here; surface_ stays in use until the destructor.
    if (readBack) SDL_FreeSurface(readBack);
    return saved;
}

} // namespace engine
