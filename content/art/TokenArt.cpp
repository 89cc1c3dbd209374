/*
 * Paints the round tokens: the coin, the experience token and the betting chips. Each is a stack
 * of discs and rings around the picture's centre, sized from one radius r, with lettering from the
 * shared font cache. TokenArt holds that cache by reference, so the cache must outlive it. Methods
 * return null when the Painter has no surface, and later layers cover earlier ones, so the order
 * of calls decides what is seen.
 */
#include "content/art/TokenArt.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "content/art/Painter.h"

namespace cardova::content::art {

platform::render::SurfacePtr TokenArt::coin(int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    float r = std::min(w, h) / 2.0f - 0.5f, cx = w / 2.0f, cy = h / 2.0f;
    // The darker disc sits 0.06r lower. Its top, at 0.91r, hides behind the face's 0.94r, while
    // its bottom reaches 1.03r and shows as thickness.
    p.disc(cx, cy + r * 0.06f, r * 0.97f, Rgba::bytes(150, 92, 10), Rgba::bytes(120, 70, 6));
    p.disc(cx, cy, r * 0.94f, Rgba::bytes(255, 232, 130), Rgba::bytes(222, 160, 30));
    p.ring(cx, cy, r * 0.74f, std::max(1.0f, r * 0.07f), Rgba::bytes(176, 112, 14, 220));
    // The font size follows r but never drops below 4.
    p.text("C", fonts_.get(std::max(4, static_cast<int>(r * 0.95f)), true), Rgba::bytes(168, 104, 12), cx, cy);
    // The highlight fades to zero alpha at its rim, so it has no visible edge.
    p.disc(cx - r * 0.35f, cy - r * 0.4f, r * 0.18f, Rgba::bytes(255, 255, 255, 150), Rgba::bytes(255, 255, 255, 0));
    return p.take();
}

platform::render::SurfacePtr TokenArt::xp(int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    float r = std::min(w, h) / 2.0f - 0.5f, cx = w / 2.0f, cy = h / 2.0f;
    p.disc(cx, cy + r * 0.06f, r * 0.97f, Rgba::bytes(20, 40, 110), Rgba::bytes(14, 26, 80));
    p.disc(cx, cy, r * 0.94f, Rgba::bytes(120, 200, 255), Rgba::bytes(40, 100, 210));
    p.ring(cx, cy, r * 0.76f, std::max(1.0f, r * 0.06f), Rgba::bytes(230, 246, 255, 200));
    // Two letters share the width here, hence 0.7r instead of the coin's 0.95r.
    p.text("XP", fonts_.get(std::max(4, static_cast<int>(r * 0.7f)), true), Rgba::bytes(255, 255, 255), cx, cy);
    return p.take();
}

platform::render::SurfacePtr TokenArt::chip(int value, int w, int h) {
    if (value < 1) return nullptr;
    struct Colour {
        int from;
        Rgba body, edge;
    };
    // Each value its own colour, so a stack reads at a glance.
    static const Colour kColours[] = {
        {500, Rgba::bytes(120, 52, 170), Rgba::bytes(70, 24, 110)},  {250, Rgba::bytes(214, 44, 64), Rgba::bytes(130, 16, 32)},
        {100, Rgba::bytes(36, 36, 44), Rgba::bytes(12, 12, 16)},     {50, Rgba::bytes(236, 128, 24), Rgba::bytes(160, 74, 8)},
        {30, Rgba::bytes(22, 150, 166), Rgba::bytes(8, 88, 100)},    {0, Rgba::bytes(40, 96, 210), Rgba::bytes(16, 50, 130)},
    };
    const Colour* c = &kColours[std::size(kColours) - 1];
    // The first match wins, so the table must stay in descending order. A value of 75 fails 100
    // and takes the 50 entry; 1 to 29 fall through to the 0 entry.
    for (const Colour& k : kColours)
        if (value >= k.from) {
            c = &k;
            break;
        }
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    const float r = std::min(w, h) / 2.0f - 0.5f, cx = w / 2.0f, cy = h / 2.0f;
    p.disc(cx, cy + r * 0.08f, r * 0.98f, Rgba::bytes(0, 0, 0, 110), Rgba::bytes(0, 0, 0, 60));  // its edge, below
    p.disc(cx, cy, r * 0.96f, c->body, c->edge);
    // The white edge spots of a casino chip.
    for (int i = 0; i < 8; ++i) {
        // Steps of an eighth of a turn. Centred at 0.8r with radius 0.13r, the spots span 0.67r to
        // 0.93r, between the pale centre (0.6r) and the body's edge (0.96r).
        const float a = static_cast<float>(i) * 3.14159265f / 4;
        p.disc(cx + std::cos(a) * r * 0.8f, cy + std::sin(a) * r * 0.8f, r * 0.13f, Rgba::bytes(250, 250, 250),
               Rgba::bytes(220, 220, 220));
    }
    p.disc(cx, cy, r * 0.6f, Rgba::bytes(250, 248, 240), Rgba::bytes(226, 222, 210));
    p.ring(cx, cy, r * 0.6f, std::max(1.0f, r * 0.05f), c->edge);
    const std::string digits = std::to_string(value);
    // Longer numbers get smaller type to fit the centre: 25 uses 0.62r, 100 uses 0.5r and 1000
    // uses 0.4r.
    const float size = r * (digits.size() <= 2 ? 0.62f : digits.size() == 3 ? 0.5f : 0.4f);
    p.text(digits, fonts_.get(std::max(4, static_cast<int>(size)), true), c->edge, cx, cy);
    return p.take();
}

}  // namespace cardova::content::art
