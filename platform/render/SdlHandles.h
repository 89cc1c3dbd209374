#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace platform::render {

// Owning handles for SDL objects: each frees its object with the matching SDL call.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TextureFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct WindowFree {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct FontFree {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererFree>;
using WindowPtr = std::unique_ptr<SDL_Window, WindowFree>;
using FontPtr = std::unique_ptr<TTF_Font, FontFree>;

// A blank 32-bit surface with straight alpha, the format every painter uses.
inline SurfacePtr makeSurface(int w, int h) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace platform::render
