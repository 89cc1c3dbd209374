#pragma once
#include <string>
#include <string_view>

#include "platform/render/FontCache.h"
#include "platform/ui/Text.h"

namespace platform::render {

// Renders a label's text in white at the largest size up to the asked one that
// fits its box: one line when it fits, wrapped lines when the box has room for
// them, smaller type otherwise. What still does not fit is clipped by the caller.
class TextFitter {
public:
    explicit TextFitter(FontCache& fonts) : fonts_(fonts) {}

    struct Fitted {
        SurfacePtr surface;
        int pixelSize = 0;
    };
    // Lays out only shownPart(text, boxW, boxH), so a huge text costs what its box shows.
    Fitted fit(const std::string& text, int pixelSize, bool bold, TextAlign align, int boxW, int boxH);

    // The start of text that a boxW x boxH box could show at the smallest type:
    // no glyph is narrower than a pixel nor a line lower than kMinPixelSize, so
    // nothing past boxW characters a line, boxH / kMinPixelSize lines, can be seen.
    // Cut at a whole UTF-8 character.
    static std::string_view shownPart(std::string_view text, int boxW, int boxH);

    static constexpr int kMinPixelSize = 6;

private:
    SurfacePtr renderLine(TTF_Font* font, const std::string& text);
    SurfacePtr renderWrapped(TTF_Font* font, const std::string& text, TextAlign align, int width);

    FontCache& fonts_;
};

}  // namespace platform::render
