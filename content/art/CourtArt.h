#pragma once
#include <string>

#include "content/art/Painter.h"
#include "platform/render/FontCache.h"

namespace cardova::content::art {

// The picture in the middle of a jack, queen or king: a gold frame around a
// double-ended figure (head, headdress, robe and collar, the suit in hand), the
// rank letter and suit in the frame's corners, as printed court cards are.
class CourtArt {
public:
    explicit CourtArt(platform::render::FontCache& fonts) : fonts_(fonts) {}

    // Paints the framed figure into the rectangle (x, y, w, h) of `p`. letter: "J", "Q" or "K".
    void paint(Painter& p, const std::string& letter, const std::string& suitSymbol, bool red, float x, float y, float w,
               float h);

private:
    // One half of the figure, its waist on the bottom edge of a w x h picture.
    platform::render::SurfacePtr half(const std::string& letter, const std::string& suitSymbol, bool red, int w, int h);

    platform::render::FontCache& fonts_;
};

}  // namespace cardova::content::art
