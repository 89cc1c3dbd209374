/*
 * Draws the scene with SDL's software renderer into an ARGB surface and shows the result on the
 * page's canvas. For a frame that changed, drawIfChanged has the scene renderer draw,
 * toCanvasOrder swaps the colour bytes of the changed rectangles into canvasBytes_, and js_present
 * copies those rectangles into the canvas. If the surface or renderer cannot be made, scene_ stays
 * null and the drawing and painting calls return false.
 */
#include "web/CanvasScreen.h"

#include <emscripten.h>

#include <cstdint>
#include <cstring>

#include "platform/Log.h"

// Copies rectangles of the picture (RGBA bytes) into the canvas. The wasm
// memory is shared between threads, and an ImageData cannot view shared
// memory, so the rectangles are copied into one ImageData of the canvas's
// size, kept from frame to frame (a new one each frame would be cleared and
// later collected), and only they are put into the canvas.
EM_JS(void, js_present, (const unsigned char* pixels, int pitch, const int* rects, int count), {
    var canvas = Module['canvas'];
    var ctx = Module.cardovaContext || (Module.cardovaContext = canvas.getContext('2d', {alpha: false}));
    var img = Module.cardovaImage;
    if (!img || img.width != canvas.width || img.height != canvas.height)
        img = Module.cardovaImage = ctx.createImageData(canvas.width, canvas.height);
    var data = img.data, stride = img.width * 4;
    for (var i = 0; i < count; i++) {
        // The rectangles arrive as a flat run of 32-bit ints, four to each; the shift by 2 turns
        // the byte address into a HEAP32 index.
        var x = HEAP32[(rects >> 2) + 4 * i], y = HEAP32[(rects >> 2) + 4 * i + 1];
        var w = HEAP32[(rects >> 2) + 4 * i + 2], h = HEAP32[(rects >> 2) + 4 * i + 3];
        w = Math.min(w, img.width - x), h = Math.min(h, img.height - y);
        if (x < 0 || y < 0 || w <= 0 || h <= 0) continue;
        // Full-width rows lie end to end in both buffers, so one copy moves them all; a narrower
        // rectangle has to go row by row.
        if (x == 0 && w == img.width && pitch == stride) {
            data.set(HEAPU8.subarray(pixels + y * pitch, pixels + (y + h) * pitch), y * stride);
        } else {
            for (var r = 0; r < h; r++) {
                var from = pixels + (y + r) * pitch + x * 4;
                data.set(HEAPU8.subarray(from, from + w * 4), (y + r) * stride + x * 4);
            }
        }
        // The offset is 0, 0 because the image covers the whole canvas; the last four arguments
        // limit what is put to this rectangle.
        ctx.putImageData(img, 0, 0, x, y, w, h);
    }
});

namespace cardova::web {
CanvasScreen::CanvasScreen(app::GameArt& art, int width, int height)
    : width_(width),
      height_(height),
      surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
      canvasBytes_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    if (!surface_) {
        platform::Log::error("web: cannot make a ", width, "x", height, " picture: ", SDL_GetError());
        return;
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
        platform::Log::error("web: cannot start the software renderer: ", SDL_GetError());
        return;
    }
    scene_ = std::make_unique<platform::render::SceneRenderer>(renderer_.get(), art.pictures(), art.fonts());
    // Redrawing only what changed relies on the surface still holding the previous frame's pixels,
    // which it does since nothing else clears it here.
    scene_->setOutputKeepsPicture(true);
    app::GameArt::paintAhead(*scene_);
}

// The clock is read between pictures, not within one, so a slow picture can overrun the budget.
bool CanvasScreen::paintAhead(double budgetMs) {
    if (!scene_) return false;
    const double start = emscripten_get_now();
    bool more = scene_->paintAhead();
    while (more && emscripten_get_now() - start < budgetMs) more = scene_->paintAhead();
    return more;
}

// Only the given rectangles are converted, clipped to the picture; the rest of canvasBytes_ keeps
// what earlier frames left there.
void CanvasScreen::toCanvasOrder(const std::vector<SDL_Rect>& rects) {
    const SDL_Rect all{0, 0, width_, height_};
    for (const SDL_Rect& r : rects) {
        SDL_Rect c;
        if (!SDL_IntersectRect(&r, &all, &c)) continue;
        for (int y = c.y; y < c.y + c.h; ++y) {
            const Uint8* from = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + c.x * 4;
            Uint8* to = reinterpret_cast<Uint8*>(canvasBytes_.data() + static_cast<std::size_t>(y) * width_ + c.x);
            // 0xAARRGGBB is bytes B, G, R, A; the canvas takes R, G, B, A. Two pixels at a time.
            int x = 0;
            // Green and alpha stay in place while red and blue change places: 0xFF112233 becomes
            // 0xFF332211, which wasm's little-endian memory holds as 11 22 33 FF. The masks treat
            // each half of the 64 bits alike, and memcpy avoids any demand on alignment.
            for (; x + 2 <= c.w; x += 2) {
                std::uint64_t p;
                std::memcpy(&p, from + x * 4, 8);
                p = (p & 0xFF00FF00FF00FF00ull) | ((p >> 16) & 0x000000FF000000FFull) | ((p & 0x000000FF000000FFull) << 16);
                std::memcpy(to + x * 4, &p, 8);
            }
            // Takes the last pixel of an odd width: with c.w = 5 the loop above stops at x = 4.
            for (; x < c.w; ++x) {
                Uint32 p;
                std::memcpy(&p, from + x * 4, 4);
                p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
                std::memcpy(to + x * 4, &p, 4);
            }
        }
    }
}

bool CanvasScreen::drawIfChanged(const platform::Scene& scene, double time, platform::Ref<platform::GameObject> held) {
    if (!scene_) return false;
    const double start = emscripten_get_now();
    scene_->setHeld(std::move(held));
    // An unchanged frame leaves here, so drawMs_ and presentMs_ keep the figures of the last
    // presented one.
    if (!scene_->drawIfChanged(scene, time)) return false;
    // SDL may queue drawing commands; they must reach the surface before its pixels are read
    // below.
    SDL_RenderFlush(renderer_.get());
    const double drawn = emscripten_get_now();
    const auto& rects = scene_->changedRects();
    toCanvasOrder(rects);
    // js_present reads the rectangles as plain ints, which holds only while SDL_Rect is four ints
    // without padding.
    static_assert(sizeof(SDL_Rect) == 4 * sizeof(int));
    js_present(reinterpret_cast<const unsigned char*>(canvasBytes_.data()), width_ * 4,
               reinterpret_cast<const int*>(rects.data()), static_cast<int>(rects.size()));
    drawMs_ = drawn - start;
    presentMs_ = emscripten_get_now() - drawn;
    return true;
}

}  // namespace cardova::web
