#pragma once
// Where a frame is drawn: a resizable window, or a headless software surface
// (no window at all) whose pixels can be written to a PNG file. Both give the
// same SDL renderer interface to the painters.

#include <memory>
#include <string>

#include "engine/runtime/Color.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class RenderSurface {
public:
    // Throws std::runtime_error when SDL cannot make the window or renderer.
    static std::unique_ptr<RenderSurface> OpenWindow(const std::string& title, int width, int height);
    static std::unique_ptr<RenderSurface> CreateHeadless(int width, int height);
    ~RenderSurface();
    RenderSurface(const RenderSurface&) = delete;
    RenderSurface& operator=(const RenderSurface&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    // Size of the drawable area in pixels (follows the window when resized).
    int Width() const;
    int Height() const;
    // Drawable pixels per window coordinate (above 1 on high-density
    // screens; 1 headless), for turning mouse positions into pixels.
    float PixelScale() const;

    void Clear(const Color& color);
    void Present();
    // Writes the last drawn frame; false (with an error line) when it cannot.
    bool SavePng(const std::string& path) const;

private:
    RenderSurface(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);
    SDL_Window* window_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

} // namespace engine
