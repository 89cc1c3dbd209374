#pragma once
#include <string>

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
    Fitted fit(const std::string& text, int pixelSize, bool bold, TextAlign align, int boxW, int boxH);

    static constexpr int kMinPixelSize = 6;

private:
    SurfacePtr renderLine(TTF_Font* font, const std::string& text);
    SurfacePtr renderWrapped(TTF_Font* font, const std::string& text, TextAlign align, int width);

    FontCache& fonts_;
};

}  // namespace platform::render
