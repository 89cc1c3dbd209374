#include "content/art/ButtonArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>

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

const Style* findStyle(const std::string& name) {
    for (const auto& s : kStyles)
        if (name == s.name) return &s;
    return nullptr;
}

// A raised pill: a darker lip under the face, the face shaded top to bottom, a shine on top.
void raised(Painter& p, Rgba light, Rgba dark) {
    float w = p.width(), h = p.height();
    float lip = std::max(2.0f, h * 0.08f);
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

// The dealer's plaque: squarer than the player's pills, dark with a gold rim,
// so a badge on the dealer's side never reads as the player's own result.
void plaque(Painter& p) {
    float w = p.width(), h = p.height();
    float r = h * 0.16f, rim = std::max(2.0f, h / 22.0f);
    p.roundRect(0, 2, w, h - 2, r, Rgba::bytes(0, 0, 0, 90));
    p.roundRect(0, 0, w, h - 3, r, Rgba::bytes(44, 40, 64), Rgba::bytes(20, 18, 34));
    p.roundRectOutline(0, 0, w, h - 3, r, rim, Rgba::bytes(226, 186, 92));
    p.roundRectOutline(rim * 2.2f, rim * 2.2f, w - rim * 4.4f, h - 3 - rim * 4.4f, r * 0.6f, std::max(1.0f, rim / 2),
                       Rgba::bytes(226, 186, 92, 120));
}

TTF_Font* fitted(platform::render::FontCache& fonts, const std::string& word, float size, float room) {
    TTF_Font* font = fonts.get(static_cast<int>(size), true);
    int tw = 0, th = 0;
    Painter::measure(word, font, tw, th);
    if (tw > room && tw > 0) font = fonts.get(std::max(4, static_cast<int>(size * room / tw)), true);
    return font;
}

}  // namespace

platform::render::SurfacePtr ButtonArt::dealerBadge(const std::string& result, int w, int h) {
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    plaque(p);
    const float room = w * 0.84f, inner = h - 3.0f;
    const std::string who = "DEALER";
    p.text(who, fitted(fonts_, who, inner * 0.28f, room), Rgba::bytes(214, 196, 150), w / 2.0f, inner * 0.3f);
    TTF_Font* big = fitted(fonts_, result, inner * 0.44f, room);
    p.text(result, big, Rgba::bytes(0, 0, 0, 120), w / 2.0f + 1, inner * 0.67f + 1.5f);
    p.text(result, big, Rgba::bytes(250, 214, 120), w / 2.0f, inner * 0.67f);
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

platform::render::SurfacePtr ButtonArt::badge(const std::string& caption, int w, int h) {
    std::string word = upper(caption);
    if (word.rfind(sprites::dealerPrefix, 0) == 0 && word.size() > sprites::dealerPrefix.size())
        return dealerBadge(word.substr(sprites::dealerPrefix.size()), w, h);
    Rgba light = Rgba::bytes(120, 132, 150), dark = Rgba::bytes(58, 66, 84);  // a push, or anything else
    if (word.find("WIN") != std::string::npos || word.find("WON") != std::string::npos) {
        light = Rgba::bytes(90, 206, 100);
        dark = Rgba::bytes(22, 120, 48);
    } else if (word.find("BLACKJACK") != std::string::npos) {
        light = Rgba::bytes(255, 220, 100);
        dark = Rgba::bytes(200, 128, 20);
    } else if (word.find("LOST") != std::string::npos || word.find("LOSE") != std::string::npos ||
               word.find("BUST") != std::string::npos || word.find("BURST") != std::string::npos) {
        light = Rgba::bytes(232, 80, 72);
        dark = Rgba::bytes(140, 20, 30);
    }
    Painter p(w, h);
    if (!p.ok()) return nullptr;
    raised(p, light, dark);
    float lip = std::max(2.0f, h * 0.08f);
    TTF_Font* font = fitted(fonts_, word, (h - lip) * 0.56f, w * 0.86f);
    float cy = (h - lip) / 2;
    p.text(word, font, Rgba::bytes(0, 0, 0, 90), w / 2.0f + 1, cy + std::max(1.0f, h / 30.0f));
    p.text(word, font, Rgba::bytes(255, 255, 255), w / 2.0f, cy);
    return p.take();
}

}  // namespace cardova::content::art
