/*
 * Draws into memory instead of a window: a surface holds the pixels and a software renderer bound
 * to it does the drawing, with failures kept as text.
 */
#include "platform/render/SoftwareTarget.h"

#include <SDL_image.h>

namespace platform::render {

SoftwareTarget::SoftwareTarget(int width, int height) : surface_(makeSurface(width, height)) {
    if (!surface_) {
        error_ = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
                 " picture: " + SDL_GetError();
        return;
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) error_ = std::string("cannot start the software renderer: ") + SDL_GetError();
}

bool SoftwareTarget::savePng(const std::filesystem::path& file) {
    if (!renderer_) return false;
    // SDL queues drawing commands, so the present runs what is pending into the surface before its
    // pixels are encoded.
    SDL_RenderPresent(renderer_.get());
    if (IMG_SavePNG(surface_.get(), file.string().c_str()) != 0) {
        error_ = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace platform::render
