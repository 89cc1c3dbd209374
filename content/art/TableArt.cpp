/*
 * Paints the table's background and furniture as separate pictures of whatever size is asked for.
 * Each method opens its own Painter, returns null if that has no surface, lays shapes from back to
 * front and moves the finished surface out to the caller. Nothing is shared between calls. Shapes
 * are fractions of the width and height, while main line widths have a floor in pixels so they
 * stay visible on small pictures.
 */
#include "content/art/TableArt.h"

#include <algorithm>

#include "content/art/Painter.h"

namespace cardova::content::art {

platform::render::SurfacePtr TableArt::felt(int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    p.feltTone(Rgba::bytes(38, 128, 70), Rgba::bytes(8, 54, 30), 0.07f, 7);
    // The printed arc of a casino table, faint, across the middle.
    float cx = w / 2.0f, cy = h * 0.18f, rx = w * 0.62f, ry = h * 0.36f;
    // One 360th of the width, so 2 px at 720, and never under 1.5 px.
    float line = std::max(1.5f, w / 360.0f);
    // The centre lies at 0.18h and the vertical radius is 0.36h, so the curve reaches down to
    // 0.54h. Starting at cy leaves just the lower half.
    p.ellipseArc(cx, cy, rx, ry, line, Rgba::bytes(236, 208, 120, 60), cy, static_cast<float>(h));
    p.ellipseArc(cx, cy, rx * 0.94f, ry * 0.94f, line * 0.7f, Rgba::bytes(236, 208, 120, 38), cy,
                 static_cast<float>(h));
    return p.take();
}

platform::render::SurfacePtr TableArt::panel(int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    float r = std::min(w, h) * 0.08f;
    // Opaque: a popup opened over another must not show the one under it.
    p.roundRect(0, 0, w, h, r, Rgba::bytes(30, 40, 52, 255), Rgba::bytes(16, 22, 30, 255));
    // The rim is a 120th of the shorter side: 3 px at 360, and 2 px for anything up to 240.
    p.roundRectOutline(0, 0, w, h, r, std::max(2.0f, std::min(w, h) / 120.0f), Rgba::bytes(212, 176, 90, 200));
    return p.take();
}

platform::render::SurfacePtr TableArt::hudStrip(int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    float edge = std::max(2.0f, h * 0.05f);
    p.roundRect(0, 0, w, h, h * 0.2f, Rgba::bytes(10, 22, 16, 230), Rgba::bytes(4, 12, 8, 230));
    // Painted after the body so the gold line lies over its bottom edge.
    p.roundRect(0, h - edge, w, edge, 0, Rgba::bytes(222, 186, 96, 220));
    return p.take();
}

platform::render::SurfacePtr TableArt::barBack(int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    // A radius of half the height makes the ends full semicircles; barFill uses the same radius so
    // the two shapes match.
    p.roundRect(0, 0, w, h, h / 2.0f, Rgba::bytes(12, 18, 14, 220), Rgba::bytes(34, 42, 38, 220));
    p.roundRectOutline(0, 0, w, h, h / 2.0f, std::max(1.0f, h / 14.0f), Rgba::bytes(0, 0, 0, 140));
    return p.take();
}

platform::render::SurfacePtr TableArt::barFill(int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    p.roundRect(0, 0, w, h, h / 2.0f, Rgba::bytes(120, 230, 120), Rgba::bytes(30, 150, 60));
    // A glossy streak near the top, inset 0.3h at each end to stay clear of the round caps. Its
    // radius is half its own height, so it is a capsule too.
    p.roundRect(h * 0.3f, h * 0.14f, w - h * 0.6f, h * 0.28f, h * 0.14f, Rgba::bytes(255, 255, 255, 90));
    return p.take();
}

platform::render::SurfacePtr TableArt::handGlow(int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    // A faint gold light on the felt inside a bright rim that fades outwards.
    float r = std::min(w, h) * 0.12f, rim = std::max(2.0f, std::min(w, h) / 60.0f);
    p.roundRect(0, 0, w, h, r, Rgba::bytes(255, 226, 140, 26), Rgba::bytes(255, 214, 110, 14));
    // Three outlines, each one rim further in, with alpha 60, 140 and 220, so the brightest is
    // innermost. For a shorter side of 240 the rim is 4 px and the insets are 0, 4 and 8.
    for (int i = 0; i < 3; ++i) {
        float in = i * rim;
        // The radius shrinks by the same inset, which keeps the corners concentric.
        p.roundRectOutline(in, in, w - 2 * in, h - 2 * in, std::max(2.0f, r - in), rim,
                           Rgba::bytes(255, 222, 130, 60 + 80 * i));
    }
    return p.take();
}

platform::render::SurfacePtr TableArt::shoe(int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), r = std::min(fw, fh) * 0.1f;
    const float rim = std::max(2.0f, fw / 60.0f);
    // Shifted by 3% and reaching the picture's far edges; the body, painted next and ending at
    // 96%, leaves it showing only at the right and bottom.
    p.roundRect(fw * 0.03f, fh * 0.03f, fw * 0.97f, fh * 0.97f, r, Rgba::bytes(0, 0, 0, 90));  // its shadow
    p.roundRect(0, 0, fw * 0.96f, fh * 0.96f, r, Rgba::bytes(74, 44, 30), Rgba::bytes(38, 22, 14));
    p.roundRectOutline(0, 0, fw * 0.96f, fh * 0.96f, r, rim, Rgba::bytes(214, 176, 92));
    // The slanted front where the cards come out, lower and lighter.
    const float mx = fw * 0.1f, my = fh * 0.46f, mw = fw * 0.76f, mh = fh * 0.42f;
    p.roundRect(mx, my, mw, mh, r * 0.6f, Rgba::bytes(104, 66, 44), Rgba::bytes(60, 36, 24));
    // The next card's back in the mouth.
    p.roundRect(mx + mw * 0.1f, my + mh * 0.2f, mw * 0.8f, mh * 0.56f, r * 0.4f, Rgba::bytes(250, 250, 246));
    // Set further in than the pale rectangle before it, which remains visible around it as the
    // card's border.
    p.roundRect(mx + mw * 0.14f, my + mh * 0.27f, mw * 0.72f, mh * 0.42f, r * 0.3f, Rgba::bytes(170, 30, 42),
                Rgba::bytes(120, 16, 30));
    // Drawn after the card so the front's rim is not covered.
    p.roundRectOutline(mx, my, mw, mh, r * 0.6f, rim * 0.7f, Rgba::bytes(214, 176, 92, 200));
    // Brass studs on the top.
    for (float x : {0.22f, 0.74f}) p.disc(fw * x, fh * 0.2f, fw * 0.05f, Rgba::bytes(250, 220, 140), Rgba::bytes(170, 120, 40));
    return p.take();
}

platform::render::SurfacePtr TableArt::betSpot(int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    const float r = std::min(w, h) / 2.0f - 1, line = std::max(1.5f, r / 20.0f);
    p.disc(w / 2.0f, h / 2.0f, r, Rgba::bytes(0, 0, 0, 34), Rgba::bytes(0, 0, 0, 16));
    p.ring(w / 2.0f, h / 2.0f, r - line, line, Rgba::bytes(236, 208, 120, 150));
    p.ring(w / 2.0f, h / 2.0f, r * 0.86f, line * 0.6f, Rgba::bytes(236, 208, 120, 80));
    return p.take();
}

platform::render::SurfacePtr TableArt::white(int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    // Opaque white, so a tint that multiplies colours shows up as exactly its own colour.
    p.fill(Rgba::bytes(255, 255, 255));
    return p.take();
}

}  // namespace cardova::content::art
