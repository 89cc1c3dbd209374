/*
 * Draws playing cards at the requested size from a rank and a suit name. The names are first
 * turned into a corner index and a symbol, and an empty result for either ends the drawing with
 * null. The face then takes one of three centres: a court figure from CourtArt, a single large ace
 * pip, or pips placed by pipLayout. Later shapes cover earlier ones, so shadow, card, and print
 * must be painted in that order.
 */
#include "content/art/CardArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "content/art/CourtArt.h"
#include "content/art/Painter.h"
#include "content/art/PipLayout.h"

namespace cardova::content::art {
namespace {

const Rgba kRed = Rgba::bytes(196, 28, 44);
const Rgba kBlack = Rgba::bytes(24, 26, 36);
const Rgba kShadow = Rgba::bytes(0, 0, 0, 70);

// Font sizes are rounded and never go below 4, so a tiny card still asks for a usable size.
int px(float v) { return std::max(4, static_cast<int>(std::lround(v))); }

}  // namespace

// The match is exact and in capitals. The returned text is both printed in the corners and used by
// face to choose the layout.
std::string CardArt::index(const std::string& rank) {
    static const std::array<std::pair<const char*, const char*>, 13> names{{{"TWO", "2"},
                                                                           {"THREE", "3"},
                                                                           {"FOUR", "4"},
                                                                           {"FIVE", "5"},
                                                                           {"SIX", "6"},
                                                                           {"SEVEN", "7"},
                                                                           {"EIGHT", "8"},
                                                                           {"NINE", "9"},
                                                                           {"TEN", "10"},
                                                                           {"JACK", "J"},
                                                                           {"QUEEN", "Q"},
                                                                           {"KING", "K"},
                                                                           {"ACE", "A"}}};
    for (const auto& [name, shown] : names)
        if (rank == name) return shown;
    return "";
}

// "Diamond" is singular, unlike the other three, and isRed compares the same spelling; both must
// change together.
std::string CardArt::symbol(const std::string& suit) {
    if (suit == "Spades") return "\u2660";
    if (suit == "Hearts") return "\u2665";
    if (suit == "Clubs") return "\u2663";
    if (suit == "Diamond") return "\u2666";
    return "";
}

platform::render::SurfacePtr CardArt::face(const std::string& rank, const std::string& suit, int w, int h) {
    std::string idx = index(rank), sym = symbol(suit);
    if (idx.empty() || sym.empty()) return nullptr;
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    const float r = w * 0.09f;
    const Rgba ink = isRed(suit) ? kRed : kBlack;
    // A soft drop shadow on the felt, then the face.
    p.roundRect(1, 2, w - 1.0f, h - 2.0f, r, kShadow);
    // The face stops 1 short of the right edge and 2.5 short of the bottom, which leaves the
    // shadow showing there. This is why positions below are measured from h - 2.5.
    p.roundRect(0, 0, w - 1.0f, h - 2.5f, r, Rgba::bytes(255, 255, 255), Rgba::bytes(238, 236, 230));
    p.roundRectOutline(0, 0, w - 1.0f, h - 2.5f, r, std::max(1.0f, w / 120.0f), Rgba::bytes(150, 150, 160));

    // Corner indices: rank over suit, in the upper left and (turned) the lower right.
    // "10" is the one two-figure index: condensed, it fits the corner like the others.
    TTF_Font* rankFont = fonts_.get(px(h * (idx == "10" ? 0.155f : 0.19f)), true, idx == "10");
    TTF_Font* pipFont = fonts_.get(px(h * 0.14f), false);
    const float cx = w * 0.16f, rankY = h * 0.12f, pipY = h * 0.26f;
    p.text(idx, rankFont, ink, cx, rankY);
    p.text(sym, pipFont, ink, cx, pipY);
    // Mirrored through the card's middle and turned. On a card 100 by 142.5 the rank is at (16,
    // 17.1) and its twin at (84, 122.9).
    p.text(idx, rankFont, ink, w - cx, h - 2.5f - rankY, true);
    p.text(sym, pipFont, ink, w - cx, h - 2.5f - pipY, true);

    const float mx = w / 2.0f, my = (h - 2.5f) / 2;
    if (idx == "J" || idx == "Q" || idx == "K") {
        CourtArt(fonts_).paint(p, idx, sym, isRed(suit), w * 0.27f, h * 0.12f, w * 0.46f, h - 2.5f - h * 0.24f);
    } else if (idx == "A") {
        p.text(sym, fonts_.get(px(h * 0.46f), false), ink, mx, my);
    } else {
        // The standard layouts: the pip field lies between the two corner indices.
        TTF_Font* pip = fonts_.get(px(h * 0.125f), false);
        // Column and row are fractions of this field, from 0 at the left or top to 1 at the right
        // or bottom. At a width of 100 the field runs from 37 to 63, so column 0.5 lands on 50.
        const float left = w * 0.37f, right = w * 0.63f, top = h * 0.2f, bottom = h - 2.5f - h * 0.2f;
        // std::stoi is given "2" to "10" here, because the letters are handled by the branches
        // above; a letter would make it throw.
        for (const Pip& at : pipLayout(std::stoi(idx)))
            p.text(sym, pip, ink, left + (right - left) * at.column, top + (bottom - top) * at.row, at.turned);
    }
    return p.take();
}

platform::render::SurfacePtr CardArt::back(int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    const float r = w * 0.09f;
    p.roundRect(1, 2, w - 1.0f, h - 2.0f, r, kShadow);
    p.roundRect(0, 0, w - 1.0f, h - 2.5f, r, Rgba::bytes(252, 252, 250), Rgba::bytes(236, 234, 228));
    // The inner field: deep red with a lattice of small diamonds and a gold frame.
    float m = w * 0.07f, iw = w - 1 - 2 * m, ih = h - 2.5f - 2 * m;
    p.roundRect(m, m, iw, ih, r * 0.6f, Rgba::bytes(170, 30, 42), Rgba::bytes(120, 16, 30));
    TTF_Font* small = fonts_.get(px(w * 0.12f), false);
    // The lower limit of 6 also keeps the loops moving, since a very narrow card would otherwise
    // give a step of 0. At a width of 100 the step is 14 and the columns fall at 14, 28 and so on
    // to 84.
    int step = std::max(6, static_cast<int>(w * 0.14f));
    for (float y = m + step * 0.5f; y < m + ih - step * 0.3f; y += step)
        for (float x = m + step * 0.5f; x < m + iw - step * 0.3f; x += step)
            p.text("\u2666", small, Rgba::bytes(255, 215, 120, 70), x, y);
    p.roundRectOutline(m + w * 0.03f, m + w * 0.03f, iw - w * 0.06f, ih - w * 0.06f, r * 0.5f,
                       std::max(1.0f, w / 90.0f), Rgba::bytes(236, 196, 96));
    // Painted after the lattice, so the medallion covers the diamonds in the middle and leaves a
    // plain ground for the letter.
    p.disc(w / 2.0f, (h - 2.5f) / 2, w * 0.2f, Rgba::bytes(150, 24, 36), Rgba::bytes(110, 12, 24));
    p.ring(w / 2.0f, (h - 2.5f) / 2, w * 0.2f, std::max(1.5f, w / 60.0f), Rgba::bytes(236, 196, 96));
    p.text("C", fonts_.get(px(w * 0.24f), true), Rgba::bytes(246, 214, 120), w / 2.0f, (h - 2.5f) / 2);
    return p.take();
}

}  // namespace cardova::content::art
