#pragma once
// A texture as the painters hand it on: the SDL texture (none for a plain
// colour) and whether every pixel of it is opaque, so that opaque geometry
// is drawn without blending (much faster on the software renderer).

struct SDL_Texture;

namespace engine {

struct DrawnTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = true;
};

} // namespace engine
