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

namespace {

bool wordsFit(TTF_Font* font, const std::string& text, int boxW) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        int w = 0, h = 0;
        if (end > start && TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &w, &h) == 0 && w > boxW)
            return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

TextFitter::Fitted TextFitter::fit(const std::string& text, int pixelSize, bool bold, TextAlign align, int boxW,
                                   int boxH) {
    Fitted out;
    if (text.empty() || boxW <= 0 || boxH <= 0) return out;
    int size = std::max(pixelSize, kMinPixelSize);
    TTF_Font* font = fonts_.get(size, bold);
    if (!font) return out;
    const bool multiLine = text.find('\n') != std::string::npos;
    int w = 0, h = 0;
    if (!multiLine && TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 && w <= boxW) {
        out.surface = renderLine(font, text);
        out.pixelSize = size;
        return out;
    }
    // A short shrink keeps one line; a long text of several words wraps if the box has room.
    const bool words = text.find(' ') != std::string::npos;
    const int oneLine = w > 0 ? std::max(kMinPixelSize, size * boxW / w) : size;
    if (!multiLine && (!words || oneLine * 4 >= size * 3 || boxH < 2 * TTF_FontLineSkip(font))) {
        for (int s = oneLine; s >= kMinPixelSize; --s) {
            TTF_Font* f = fonts_.get(s, bold);
            if (!f) return out;
            if (TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0 && (w <= boxW || s == kMinPixelSize)) {
                out.surface = renderLine(f, text);
                out.pixelSize = s;
                return out;
            }
        }
        return out;
    }
    for (int attempt = 0; attempt < 16; ++attempt) {
        TTF_Font* f = fonts_.get(size, bold);
        if (!f) return out;
        bool last = size <= kMinPixelSize || attempt == 15;
        if (wordsFit(f, text, boxW) || last) {
            SurfacePtr s = renderWrapped(f, text, align, boxW);
            if (s && (s->h <= boxH || last)) {
                out.surface = std::move(s);
                out.pixelSize = size;
                return out;
            }
        }
        size = std::max(kMinPixelSize, size * 9 / 10);
    }
    return out;
}

}  // namespace platform::render
