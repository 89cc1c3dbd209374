#pragma once
#include <filesystem>
#include <string>

#include "platform/render/SdlHandles.h"

namespace platform::render {

// An off-screen picture with SDL's software renderer drawing into it: the
// headless runner's screen, and what screenshots are saved from.
class SoftwareTarget {
public:
    // Null renderer() when SDL cannot make one; error() says why.
    SoftwareTarget(int width, int height);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    SDL_Surface* surface() const { return surface_.get(); }
    const std::string& error() const { return error_; }
    // Writes what was last drawn as a PNG; false with error() set when it cannot.
    bool savePng(const std::filesystem::path& file);

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
    std::string error_;
};

}  // namespace platform::render
