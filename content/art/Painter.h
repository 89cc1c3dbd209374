#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/render/SdlHandles.h"

namespace cardova::content::art {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;  // 0..1
    static Rgba bytes(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    Rgba withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Rgba mix(Rgba o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    Rgba scaled(float k) const { return {r * k, g * k, b * k, a}; }
};

// Paints anti-aliased shapes and text onto a new transparent picture, in pixels
// with y down. Every generated picture of the game is made with one.
class Painter {
public:
    Painter(int w, int h);

    int width() const { return w_; }
    int height() const { return h_; }
    bool ok() const { return surface_ != nullptr; }
    platform::render::SurfacePtr take() { return std::move(surface_); }

    // A rounded rectangle shaded from `top` to `bottom`.
    void roundRect(float x, float y, float w, float h, float radius, Rgba top, Rgba bottom);
    void roundRect(float x, float y, float w, float h, float radius, Rgba c) { roundRect(x, y, w, h, radius, c, c); }
    void roundRectOutline(float x, float y, float w, float h, float radius, float thickness, Rgba c);
    // A disc shaded from its centre colour to its rim colour.
    void disc(float cx, float cy, float radius, Rgba centre, Rgba rim);
    void ring(float cx, float cy, float radius, float thickness, Rgba c);
    // A filled polygon (points in order, either winding), anti-aliased at its edges.
    void polygon(const std::vector<std::pair<float, float>>& points, Rgba c);
    // Copies another picture over this one at (x, y), turned half a turn when `turned`.
    void stamp(const SDL_Surface& picture, int x, int y, bool turned);
    // An ellipse outline (the line on the felt).
    void ellipseArc(float cx, float cy, float rx, float ry, float thickness, Rgba c, float fromY, float toY);
    // Text centred on (cx, cy); upside down for a card's lower corner.
    void text(const std::string& utf8, TTF_Font* font, Rgba c, float cx, float cy, bool upsideDown = false);
    // The width and height text would take.
    static void measure(const std::string& utf8, TTF_Font* font, int& w, int& h);
    // A whole-picture tone: a centre-lit gradient with fine grain (felt, panels).
    void feltTone(Rgba centre, Rgba edge, float grain, unsigned seed);
    void fill(Rgba c);

private:
    template <class Coverage, class Shade>
    void paintArea(int x0, int y0, int x1, int y1, Coverage cover, Shade shade);
    void blend(int x, int y, Rgba c, float coverage);

    platform::render::SurfacePtr surface_;
    int w_, h_;
};

}  // namespace cardova::content::art
