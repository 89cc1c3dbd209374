#include "platform/render/TextFitter.h"

#include <algorithm>

namespace platform::render {
namespace {
constexpr SDL_Color kWhite{255, 255, 255, 255};
}

SurfacePtr TextFitter::renderLine(TTF_Font* font, const std::string& text) {
    return SurfacePtr(TTF_RenderUTF8_Blended(font, text.c_str(), kWhite));
}

SurfacePtr TextFitter::renderWrapped(TTF_Font* font, const std::string& text, TextAlign align, int width) {
    int how = align == TextAlign::Left ? TTF_WRAPPED_ALIGN_LEFT
              : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                          : TTF_WRAPPED_ALIGN_CENTER;
    TTF_SetFontWrappedAlign(font, how);
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kWhite, static_cast<Uint32>(width)));
}

TextFitter::Fitted TextFitter::fit(const std::string& text, int pixelSize, bool bold, TextAlign align, int boxW,
                                   int boxH) {
    Fitted out;
    if (text.empty() || boxW <= 0 || boxH <= 0) return out;
    int size = std::max(pixelSize, kMinPixelSize);
    bool multiLine = text.find('\n') != std::string::npos;
    for (int attempt = 0; attempt < 12; ++attempt) {
        TTF_Font* font = fonts_.get(size, bold);
        if (!font) return out;
        int w = 0, h = 0;
        bool last = size <= kMinPixelSize || attempt == 11;
        if (!multiLine && TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 && w <= boxW) {
            out.surface = renderLine(font, text);
            out.pixelSize = size;
            return out;
        }
        bool roomForLines = multiLine || boxH >= 2 * TTF_FontLineSkip(font);
        if (roomForLines) {
            SurfacePtr s = renderWrapped(font, text, align, boxW);
            if (s && (s->h <= boxH || last)) {
                out.surface = std::move(s);
                out.pixelSize = size;
                return out;
            }
            size = std::max(kMinPixelSize, size * 7 / 8);
        } else {
            if (last) {
                out.surface = renderLine(font, text);
                out.pixelSize = size;
                return out;
            }
            // Scale straight to the width, then step down if rounding left it wide.
            int next = w > 0 ? size * boxW / w : size - 1;
            size = std::max(kMinPixelSize, std::min(next, size - 1));
        }
    }
    return out;
}

}  // namespace platform::render
