#pragma once
#include <SDL.h>

#include "platform/Vec.h"

namespace platform::render {

// A rectangle on the canvas: centre and size, y up.
struct CanvasRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x - w / 2 && p.x <= x + w / 2 && p.y >= y - h / 2 && p.y <= y + h / 2; }
};

// Fits the 1080 x 1920 canvas (origin at the centre, y up) into an output of
// any size, keeping its shape and centring it between bars.
class Letterbox {
public:
    static constexpr float kCanvasWidth = 1080;
    static constexpr float kCanvasHeight = 1920;

    Letterbox(int outputWidth, int outputHeight);

    float scale() const { return scale_; }  // pixels per canvas unit
    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }
    // The canvas area on the output, in pixels.
    SDL_Rect viewport() const;
    SDL_FRect toPixels(const CanvasRect& r) const;
    Vec2 toCanvas(float px, float py) const;

private:
    int outW_, outH_;
    float scale_;
    float offX_, offY_;
};

}  // namespace platform::render
