#include "content/art/TokenArt.h"

#include <algorithm>

#include "content/art/Painter.h"

namespace cardova::content::art {

platform::render::SurfacePtr TokenArt::coin(int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    float r = std::min(w, h) / 2.0f - 0.5f, cx = w / 2.0f, cy = h / 2.0f;
    p.disc(cx, cy + r * 0.06f, r * 0.97f, Rgba::bytes(150, 92, 10), Rgba::bytes(120, 70, 6));
    p.disc(cx, cy, r * 0.94f, Rgba::bytes(255, 232, 130), Rgba::bytes(222, 160, 30));
    p.ring(cx, cy, r * 0.74f, std::max(1.0f, r * 0.07f), Rgba::bytes(176, 112, 14, 220));
    p.text("C", fonts_.get(std::max(4, static_cast<int>(r * 0.95f)), true), Rgba::bytes(168, 104, 12), cx, cy);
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
    p.text("XP", fonts_.get(std::max(4, static_cast<int>(r * 0.7f)), true), Rgba::bytes(255, 255, 255), cx, cy);
    return p.take();
}

}  // namespace cardova::content::art
