#include "platform/render/PictureFormat.h"

#include <atomic>

#include "platform/Log.h"

namespace platform::render {
namespace {
std::atomic<Uint32> format{SDL_PIXELFORMAT_ARGB8888};
}

void setPictureFormat(Uint32 f) {
    // Both keep alpha in the top byte, which is what the painters and the opacity check read.
    if (f != SDL_PIXELFORMAT_ARGB8888 && f != SDL_PIXELFORMAT_ABGR8888) {
        Log::warning("render: pictures cannot be painted as ", SDL_GetPixelFormatName(f), "; they stay ARGB8888");
        return;
    }
    format.store(f);
}

Uint32 pictureFormat() { return format.load(); }

}  // namespace platform::render
