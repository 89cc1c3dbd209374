/*
 * Draws the framed, double-ended figure of a court card into a rectangle on a painter that the
 * caller owns. The figure's upper half is painted once on a surface of its own, then stamped
 * twice, upright and turned, so both ends match. The dividing line and the frames go on last, over
 * the edges of the stamps. The letter selects beard and headdress, and the red flag selects robe,
 * ink and background tint.
 */
#include "content/art/CourtArt.h"

#include <algorithm>
#include <cmath>

namespace cardova::content::art {
namespace {

const Rgba kGold = Rgba::bytes(214, 168, 52);
const Rgba kGoldDark = Rgba::bytes(150, 108, 24);
const Rgba kSkin = Rgba::bytes(248, 214, 178);
const Rgba kLine = Rgba::bytes(40, 30, 30);

int px(float v) { return std::max(4, static_cast<int>(std::lround(v))); }

}  // namespace

// Returns a new surface with one end of the figure, or null when the painter cannot be set up.
// Coordinates are fractions of the width and height, and the waist lies on the bottom edge, where
// the two halves meet.
platform::render::SurfacePtr CourtArt::half(const std::string& letter, const std::string& suitSymbol, bool red, int w,
                                            int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    const Rgba robe = red ? Rgba::bytes(178, 32, 44) : Rgba::bytes(36, 64, 140);
    const Rgba robeLight = red ? Rgba::bytes(222, 84, 80) : Rgba::bytes(84, 120, 200);
    const Rgba ink = red ? Rgba::bytes(196, 28, 44) : Rgba::bytes(24, 26, 36);
    // The head's radius follows the width, and the face and headdress are measured in that radius,
    // so they keep their proportions when the height changes.
    const float headX = W * 0.5f, headY = H * 0.44f, headR = W * 0.15f;

    // Shoulders and robe down to the waist, a lighter panel down the front, the gold collar.
    p.polygon({{W * 0.08f, H}, {W * 0.14f, H * 0.7f}, {W * 0.3f, H * 0.6f}, {W * 0.7f, H * 0.6f}, {W * 0.86f, H * 0.7f},
               {W * 0.92f, H}},
              robe);
    p.polygon({{W * 0.38f, H}, {W * 0.42f, H * 0.64f}, {W * 0.58f, H * 0.64f}, {W * 0.62f, H}}, robeLight);
    p.polygon({{W * 0.3f, H * 0.6f}, {W * 0.5f, H * 0.76f}, {W * 0.7f, H * 0.6f}, {W * 0.5f, H * 0.66f}}, kGold);
    // The suit held up beside the head.
    p.disc(W * 0.2f, H * 0.5f, W * 0.11f, Rgba::bytes(255, 255, 255), Rgba::bytes(236, 232, 224));
    p.ring(W * 0.2f, H * 0.5f, W * 0.11f, std::max(1.0f, W / 60), kGoldDark);
    p.text(suitSymbol, fonts_.get(px(W * 0.16f), false), ink, W * 0.2f, H * 0.5f);

    // Painted after the robe and collar, so the head lies in front of them.
    p.disc(headX, headY, headR, kSkin, kSkin.scaled(0.93f));
    p.ring(headX, headY, headR, std::max(1.0f, W / 90), kLine.withAlpha(0.6f));
    // Eyes, and a king's beard.
    p.disc(headX - headR * 0.38f, headY - headR * 0.1f, std::max(0.8f, headR * 0.12f), kLine, kLine);
    p.disc(headX + headR * 0.38f, headY - headR * 0.1f, std::max(0.8f, headR * 0.12f), kLine, kLine);
    // The beard starts a little below the middle of the face and hangs to 1.9 radii below it, past
    // the chin, so it covers part of the collar.
    if (letter == "K")
        p.polygon({{headX - headR * 0.9f, headY + headR * 0.2f}, {headX + headR * 0.9f, headY + headR * 0.2f},
                   {headX + headR * 0.5f, headY + headR * 1.5f}, {headX, headY + headR * 1.9f},
                   {headX - headR * 0.5f, headY + headR * 1.5f}},
                  Rgba::bytes(120, 84, 50));

    // The headdress tells the three apart: a king's pointed crown, a queen's
    // rounded tiara with jewels, a jack's feathered cap.
    const float top = headY - headR;
    if (letter == "K") {
        p.polygon({{headX - headR * 1.05f, top + headR * 0.25f}, {headX - headR * 1.1f, top - headR * 1.1f},
                   {headX - headR * 0.55f, top - headR * 0.45f}, {headX, top - headR * 1.3f},
                   {headX + headR * 0.55f, top - headR * 0.45f}, {headX + headR * 1.1f, top - headR * 1.1f},
                   {headX + headR * 1.05f, top + headR * 0.25f}},
                  kGold);
        // One ball on each of the crown's three points. The offsets and the heights, 1.3 radii in
        // the middle and 1.1 at the sides, repeat the polygon's tips and must change with them.
        for (float dx : {-1.1f, 0.0f, 1.1f})
            p.disc(headX + dx * headR, top - headR * (dx == 0 ? 1.3f : 1.1f), headR * 0.16f, kGold, kGoldDark);
    } else if (letter == "Q") {
        p.polygon({{headX - headR * 1.0f, top + headR * 0.3f}, {headX - headR * 0.8f, top - headR * 0.5f},
                   {headX, top - headR * 0.85f}, {headX + headR * 0.8f, top - headR * 0.5f},
                   {headX + headR * 1.0f, top + headR * 0.3f}},
                  kGold);
        // The jewel takes the robe's two colours, so it follows the suit's colour too.
        p.disc(headX, top - headR * 0.35f, headR * 0.2f, robeLight, robe);
        // Hair falling to the shoulders.
        p.polygon({{headX - headR * 1.05f, top + headR * 0.4f}, {headX - headR * 1.3f, headY + headR * 1.3f},
                   {headX - headR * 0.8f, headY + headR * 0.9f}},
                  Rgba::bytes(150, 96, 40));
        p.polygon({{headX + headR * 1.05f, top + headR * 0.4f}, {headX + headR * 1.3f, headY + headR * 1.3f},
                   {headX + headR * 0.8f, headY + headR * 0.9f}},
                  Rgba::bytes(150, 96, 40));
    } else {
        // Any letter other than "K" or "Q" ends up here and gets the jack's cap.
        p.polygon({{headX - headR * 1.15f, top + headR * 0.35f}, {headX - headR * 0.7f, top - headR * 0.7f},
                   {headX + headR * 0.8f, top - headR * 0.6f}, {headX + headR * 1.15f, top + headR * 0.35f}},
                  robe);
        // The gold band is painted over the cap's lower edge, and the feather after both.
        p.polygon({{headX - headR * 1.2f, top + headR * 0.45f}, {headX + headR * 1.2f, top + headR * 0.45f},
                   {headX + headR * 1.2f, top + headR * 0.15f}, {headX - headR * 1.2f, top + headR * 0.15f}},
                  kGold);
        p.polygon({{headX + headR * 0.5f, top - headR * 0.4f}, {headX + headR * 1.9f, top - headR * 1.4f},
                   {headX + headR * 0.9f, top - headR * 0.2f}},
                  Rgba::bytes(250, 244, 230));
    }
    // The rank letter in the frame's upper right corner.
    p.text(letter, fonts_.get(px(H * 0.26f), true), ink, W * 0.84f, H * 0.18f);
    return p.take();
}

void CourtArt::paint(Painter& p, const std::string& letter, const std::string& suitSymbol, bool red, float x, float y,
                     float w, float h) {
    const float r = w * 0.08f;
    const Rgba tint = red ? Rgba::bytes(253, 238, 230) : Rgba::bytes(234, 238, 250);
    p.roundRect(x, y, w, h, r, tint, tint.scaled(0.95f));
    // Leaves 2 pixels free on each side for the frame. A frame of 46 by 100 gives a half of 42 by
    // 48.
    const int iw = static_cast<int>(w) - 4, ih = static_cast<int>(h / 2) - 2;
    // Without a half the tinted ground, the line and the frames are still drawn.
    if (auto top = half(letter, suitSymbol, red, iw, ih)) {
        p.stamp(*top, static_cast<int>(x) + 2, static_cast<int>(y) + 2, false);
        // Placed up from the bottom edge. With y 17 and h 100 the upper half covers 19 to 67 and
        // the turned one 67 to 115, so they meet at the middle.
        p.stamp(*top, static_cast<int>(x) + 2, static_cast<int>(y + h) - 2 - ih, true);
    }
    // The line between the two ends, and the double gold frame.
    p.roundRect(x + 2, y + h / 2 - std::max(0.5f, w / 160), w - 4, std::max(1.0f, w / 80), 0, kGoldDark);
    p.roundRectOutline(x, y, w, h, r, std::max(1.5f, w / 45), kGold);
    // The inset comes from the width on all four sides, so the gap between the two frames is even
    // although the frame is taller than it is wide.
    p.roundRectOutline(x + w * 0.04f, y + w * 0.04f, w * 0.92f, h - w * 0.08f, r * 0.7f, std::max(1.0f, w / 120),
                       kGoldDark);
}

}  // namespace cardova::content::art
