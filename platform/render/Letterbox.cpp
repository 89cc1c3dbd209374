/*
 * Fits the fixed canvas into an output at one scale, centred between bars, and converts between
 * canvas units (origin in the centre, y up) and pixels (origin at the top left, y down).
 */
#include "platform/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform::render {

// Sizes below 1 are raised to 1, which keeps the scale above zero for toCanvas to divide by.
Letterbox::Letterbox(int outputWidth, int outputHeight)
    : outW_(std::max(outputWidth, 1)), outH_(std::max(outputHeight, 1)) {
    scale_ = std::min(outW_ / kCanvasWidth, outH_ / kCanvasHeight);
    offX_ = (outW_ - kCanvasWidth * scale_) / 2;
    offY_ = (outH_ - kCanvasHeight * scale_) / 2;
}

SDL_Rect Letterbox::viewport() const {
    int x = static_cast<int>(std::lround(offX_));
    int y = static_cast<int>(std::lround(offY_));
    return {x, y, outW_ - 2 * x, outH_ - 2 * y};
}

SDL_FRect Letterbox::toPixels(const CanvasRect& r) const {
    float left = r.x - r.w / 2 + kCanvasWidth / 2;
    float top = kCanvasHeight / 2 - (r.y + r.h / 2);
    return {offX_ + left * scale_, offY_ + top * scale_, r.w * scale_, r.h * scale_};
}

Vec2 Letterbox::toCanvas(float px, float py) const {
    return {(px - offX_) / scale_ - kCanvasWidth / 2, kCanvasHeight / 2 - (py - offY_) / scale_};
}

}  // namespace platform::render
