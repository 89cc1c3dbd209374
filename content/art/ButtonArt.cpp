/*
 * Paints buttons, switch tracks, home icons and result badges onto a fresh Painter surface sized
 * to the request, and hands that surface to the caller. Buttons and switches carry no text, so
 * they are static; icons and badges need the font cache. An unknown style or icon name gives null,
 * while an unknown badge caption still gets a grey plaque. Sizes are fractions of the height or
 * width, with lower limits that keep thin lines visible in small pictures.
 */
#include "content/art/ButtonArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>

#include "content/Sprites.h"
#include "content/art/Painter.h"

namespace cardova::content::art {
namespace {

struct Style {
    const char* name;
    Rgba light, dark;
};

const Style kStyles[] = {
    {"green", Rgba::bytes(86, 196, 96), Rgba::bytes(28, 122, 52)},
    {"red", Rgba::bytes(228, 84, 76), Rgba::bytes(150, 26, 34)},
    {"blue", Rgba::bytes(80, 150, 232), Rgba::bytes(26, 76, 160)},
    {"gold", Rgba::bytes(252, 214, 96), Rgba::bytes(196, 132, 22)},
    {"grey", Rgba::bytes(150, 156, 166), Rgba::bytes(84, 90, 102)},
};

// Matches the exact lower-case name. The pointer goes into the constant table, so it stays valid
// and the caller must not free it.
const Style* findStyle(const std::string& name) {
    for (const auto& s : kStyles)
        if (name == s.name) return &s;
    return nullptr;
}

// A raised pill: a darker lip under the face, the face shaded top to bottom, a shine on top.
void raised(Painter& p, Rgba light, Rgba dark) {
    float w = p.width(), h = p.height();
    // At a height of 50 the lip is 4: the face covers 0 to 46 and the darker shape, moved down by
    // 4, shows below it.
    float lip = std::max(2.0f, h * 0.08f);
    // The width limit keeps the corners from meeting on a narrow button: at 40 by 50 the radius is
    // 12 rather than 16.
    float r = std::min(h * 0.32f, w * 0.3f);
    p.roundRect(0, lip, w, h - lip, r, dark.scaled(0.7f), dark.scaled(0.55f));
    p.roundRect(0, 0, w, h - lip, r, light, dark);
    p.roundRect(r * 0.5f, h * 0.07f, w - r, (h - lip) * 0.36f, r * 0.6f, Rgba::bytes(255, 255, 255, 70),
                Rgba::bytes(255, 255, 255, 10));
    p.roundRectOutline(0, 0, w, h - lip, r, std::max(1.0f, h / 40.0f), dark.scaled(0.6f).withAlpha(0.8f));
}

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// A result plaque, printed flat on the felt: one even colour, square-ish
// corners and a thin inset rule; no lip, shading, shine or shadow, so it never
// reads as something to press (buttons are raised pills).
void flatPlaque(Painter& p, Rgba fill, Rgba rule) {
    float w = p.width(), h = p.height();
    float r = h * 0.14f, inset = std::max(2.0f, h / 14.0f);
    p.roundRect(0, 0, w, h, r, fill);
    p.roundRectOutline(inset, inset, w - 2 * inset, h - 2 * inset, r * 0.6f, std::max(1.0f, h / 40.0f), rule);
}

// Returns a bold font in which the word fits the room, shrinking in proportion to the measured
// width. At size 28, a word 140 wide in a room of 100 gets size 20. The result is not measured
// again, and the size stops at 4, so a very long word can still run over.
TTF_Font* fitted(platform::render::FontCache& fonts, const std::string& word, float size, float room) {
    TTF_Font* font = fonts.get(static_cast<int>(size), true);
    int tw = 0, th = 0;
    Painter::measure(word, font, tw, th);
    // The test for a width above zero also guards the division.
    if (tw > room && tw > 0) font = fonts.get(std::max(4, static_cast<int>(size * room / tw)), true);
    return font;
}

}  // namespace

platform::render::SurfacePtr ButtonArt::dealerBadge(const std::string& result, int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    // Dark with gold print: a badge on the dealer's side never reads as the player's own result.
    flatPlaque(p, Rgba::bytes(34, 30, 52), Rgba::bytes(226, 186, 92));
    // The two lines are fitted separately, so a long result shrinks without making "DEALER"
    // smaller. At a height of 100 they start from sizes 28 and 44.
    const float room = w * 0.84f;
    const std::string who = "DEALER";
    p.text(who, fitted(fonts_, who, h * 0.28f, room), Rgba::bytes(214, 196, 150), w / 2.0f, h * 0.3f);
    p.text(result, fitted(fonts_, result, h * 0.44f, room), Rgba::bytes(250, 214, 120), w / 2.0f, h * 0.67f);
    return p.take();
}

platform::render::SurfacePtr ButtonArt::button(const std::string& style, int w, int h) {
    const Style* s = findStyle(style);
    if (!s) return nullptr;
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    raised(p, s->light, s->dark);
    return p.take();
}

platform::render::SurfacePtr ButtonArt::switchTrack(bool on, int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Margin plus knob radius is half the height, so the knob is centred in the track's round end.
    // At 80 by 40 the radius is 13.6 and the margin 6.4, which puts the centre at x 20 when off
    // and 60 when on.
    const float r = fh / 2, knob = fh * 0.34f, margin = fh * 0.5f - knob;
    if (on) {
        p.roundRect(0, 0, fw, fh, r, Rgba::bytes(70, 200, 96), Rgba::bytes(26, 132, 56));
        p.roundRectOutline(0, 0, fw, fh, r, std::max(1.5f, fh / 30.0f), Rgba::bytes(170, 255, 180, 200));
    } else {
        p.roundRect(0, 0, fw, fh, r, Rgba::bytes(62, 66, 74), Rgba::bytes(40, 43, 50));
        p.roundRectOutline(0, 0, fw, fh, r, std::max(1.5f, fh / 30.0f), Rgba::bytes(20, 22, 26, 220));
    }
    const float cx = on ? fw - margin - knob : margin + knob;
    p.disc(cx, fh / 2, knob, Rgba::bytes(255, 255, 255), on ? Rgba::bytes(214, 240, 218) : Rgba::bytes(150, 154, 162));
    return p.take();
}

platform::render::SurfacePtr ButtonArt::icon(const std::string& name, int w, int h) {
    // Names are checked before anything is painted, because the last branch below draws "quit"
    // without a test. A name added here needs its own branch, or it would get the quit icon.
    static const char* const kNames[] = {"profile", "missions", "social", "settings", "help",
                                         "leaderboard", "offer", "shop", "play", "quit"};
    if (std::find(std::begin(kNames), std::end(kNames), name) == std::end(kNames)) return nullptr;
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    // The shapes are laid out on a grid of 20 units across the shorter side, centred, so a picture
    // that is not square does not stretch the icon. At 40 by 60 a unit is 2 pixels.
    const float s = static_cast<float>(std::min(w, h)), cx = w / 2.0f, cy = h / 2.0f, u = s / 20;
    const Rgba ink = Rgba::bytes(255, 255, 255), shade = Rgba::bytes(0, 0, 0, 70);
    p.disc(cx, cy, s / 2 - 0.5f, Rgba::bytes(0, 0, 0, 80), Rgba::bytes(0, 0, 0, 50));
    if (name == "profile") {
        p.disc(cx, cy - 3 * u, 3.6f * u, ink, ink);
        p.roundRect(cx - 6 * u, cy + 1.8f * u, 12 * u, 6 * u, 3 * u, ink);
    } else if (name == "missions") {
        p.ring(cx, cy, 7 * u, 1.6f * u, ink);
        p.ring(cx, cy, 4 * u, 1.6f * u, ink);
        p.disc(cx, cy, 1.6f * u, ink, ink);
    } else if (name == "social") {
        p.disc(cx - 3 * u, cy - 2.5f * u, 2.6f * u, ink, ink);
        p.disc(cx + 3 * u, cy - 2.5f * u, 2.6f * u, ink, ink);
        p.roundRect(cx - 7.5f * u, cy + 1 * u, 7 * u, 5 * u, 2.5f * u, ink);
        p.roundRect(cx + 0.5f * u, cy + 1 * u, 7 * u, 5 * u, 2.5f * u, ink);
    } else if (name == "settings") {
        // Eight teeth, 45 degrees apart, on a circle of 6 units; the ring painted afterwards joins
        // them into a gear.
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 4;
            p.disc(cx + std::cos(a) * 6 * u, cy + std::sin(a) * 6 * u, 1.8f * u, ink, ink);
        }
        p.ring(cx, cy, 4.6f * u, 2.4f * u, ink);
    } else if (name == "help") {
        p.ring(cx, cy, 7.4f * u, 1.4f * u, ink);
        p.text("?", fonts_.get(std::max(4, static_cast<int>(11 * u)), true), ink, cx, cy);
    } else if (name == "leaderboard") {
        // The three bars differ in top and height but share a base 7 units below the centre: 0 +
        // 7, -6 + 13 and -3 + 10.
        p.roundRect(cx - 7 * u, cy - 0 * u, 4.4f * u, 7 * u, 0.8f * u, ink);
        p.roundRect(cx - 2.2f * u, cy - 6 * u, 4.4f * u, 13 * u, 0.8f * u, ink);
        p.roundRect(cx + 2.6f * u, cy - 3 * u, 4.4f * u, 10 * u, 0.8f * u, ink);
    } else if (name == "offer") {
        p.roundRect(cx - 6.5f * u, cy - 2 * u, 13 * u, 9 * u, 1 * u, ink);
        p.roundRect(cx - 1.2f * u, cy - 2 * u, 2.4f * u, 9 * u, 0, shade);
        // The lid is wider than the box and is painted after the ribbon, so it covers the ribbon's
        // top end.
        p.roundRect(cx - 7.5f * u, cy - 5 * u, 15 * u, 3.4f * u, 1 * u, ink);
        p.ring(cx - 2.4f * u, cy - 6.6f * u, 1.9f * u, 1.1f * u, ink);
        p.ring(cx + 2.4f * u, cy - 6.6f * u, 1.9f * u, 1.1f * u, ink);
    } else if (name == "shop") {
        p.ring(cx, cy - 3.4f * u, 3.2f * u, 1.3f * u, ink);
        // Painted over the ring, so just the upper part of the ring shows, as the bag's handle.
        p.roundRect(cx - 6.5f * u, cy - 3 * u, 13 * u, 10 * u, 1.8f * u, ink);
    } else if (name == "play") {
        p.text("\u25B6", fonts_.get(std::max(4, static_cast<int>(12 * u)), true), ink, cx + 0.8f * u, cy);
    } else {  // quit
        p.ring(cx, cy + 0.8f * u, 6 * u, 1.8f * u, ink);
        p.roundRect(cx - 1 * u, cy - 8 * u, 2 * u, 8 * u, 1 * u, ink);
    }
    return p.take();
}

platform::render::SurfacePtr ButtonArt::badge(const std::string& caption, int w, int h) {
    // Upper case first, so the caption's own case does not matter to the tests below, and the
    // badge prints in capitals.
    std::string word = upper(caption);
    // The dealer's side is tested before the colours, since "DEALER WINS" also contains "WIN" and
    // would turn green. The prefix with nothing after it stays an ordinary badge.
    if (word.rfind(sprites::dealerPrefix, 0) == 0 && word.size() > sprites::dealerPrefix.size())
        return dealerBadge(word.substr(sprites::dealerPrefix.size()), w, h);
    Rgba fill = Rgba::bytes(74, 84, 102);  // a push, or anything else
    // The first match decides, by substring: a caption holding both "BLACKJACK" and "WIN" is
    // green, and gold is for a blackjack without "WIN" or "WON".
    if (word.find("WIN") != std::string::npos || word.find("WON") != std::string::npos)
        fill = Rgba::bytes(30, 128, 56);
    else if (word.find("BLACKJACK") != std::string::npos)
        fill = Rgba::bytes(196, 134, 24);
    else if (word.find("LOST") != std::string::npos || word.find("LOSE") != std::string::npos ||
             word.find("BUST") != std::string::npos || word.find("BURST") != std::string::npos)
        fill = Rgba::bytes(156, 30, 38);
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    flatPlaque(p, fill, Rgba::bytes(255, 255, 255, 150));
    TTF_Font* font = fitted(fonts_, word, h * 0.56f, w * 0.86f);
    p.text(word, font, Rgba::bytes(255, 255, 255), w / 2.0f, h / 2.0f);
    return p.take();
}

}  // namespace cardova::content::art
