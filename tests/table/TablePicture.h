#pragma once
// The table as the window draws it, at half the canvas (540 x 960), read back
// pixel by pixel in canvas coordinates (origin at the centre, y up).
#include <SDL.h>

#include <cstdint>

#include "app/GameArt.h"
#include "app/HeadlessScreen.h"
#include "platform/Scene.h"
#include "platform/render/SdlHandles.h"

namespace cardova::testing {

struct Rgb {
    int r = 0, g = 0, b = 0;
    // The table's green cloth (or its shadows): green well above red and blue.
    bool felt() const { return g > r + 20 && g > b + 10; }
    bool white() const { return r > 215 && g > 215 && b > 210; }
};

class TablePicture {
public:
    static constexpr int kWidth = 540, kHeight = 960;
    static constexpr float kScale = 0.5f;  // pixels per canvas unit

    bool draw(const platform::Scene& scene, double time) {
        screen_.draw(scene, time);
        picture_.reset(SDL_ConvertSurfaceFormat(screen_.surface(), SDL_PIXELFORMAT_ARGB8888, 0));
        return picture_ != nullptr;
    }

    static int px(float canvasX) { return static_cast<int>(kWidth / 2.0f + canvasX * kScale); }
    static int py(float canvasY) { return static_cast<int>(kHeight / 2.0f - canvasY * kScale); }

    Rgb at(float canvasX, float canvasY) const { return pixel(px(canvasX), py(canvasY)); }
    Rgb pixel(int x, int y) const {
        if (!picture_ || x < 0 || y < 0 || x >= picture_->w || y >= picture_->h) return {};
        const std::uint32_t p = static_cast<const std::uint32_t*>(picture_->pixels)[y * picture_->pitch / 4 + x];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    }

    // The run of pixels that are not cloth through a canvas point, up and down
    // the column (in pixels, from top to bottom); 0 when the point is cloth.
    int heightOfRunAt(float canvasX, float canvasY) const {
        const int x = px(canvasX), y0 = py(canvasY);
        if (pixel(x, y0).felt()) return 0;
        int top = y0, bottom = y0;
        while (top > 0 && !pixel(x, top - 1).felt()) --top;
        while (bottom < kHeight - 1 && !pixel(x, bottom + 1).felt()) ++bottom;
        return bottom - top + 1;
    }
    // The last pixel column that is not cloth, going right from a canvas point.
    int rightEdgeFrom(float canvasX, float canvasY) const {
        int x = px(canvasX);
        const int y = py(canvasY);
        while (x < kWidth - 1 && !pixel(x + 1, y).felt()) ++x;
        return x;
    }

private:
    app::GameArt art_;
    app::HeadlessScreen screen_{art_, kWidth, kHeight};
    platform::render::SurfacePtr picture_;
};

}  // namespace cardova::testing
