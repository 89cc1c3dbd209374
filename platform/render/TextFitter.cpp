/*
 * Searches for a type size by measuring text at falling sizes. fit first trims the text with
 * shownPart, then tries a single line, then wrapped lines, and weighs the two results before
 * falling back to kMinPixelSize. A box without area, empty text or a missing font in the search
 * gives a Fitted with no surface. Fonts come from fonts_ by size and weight.
 */
#include "platform/render/TextFitter.h"

#include <algorithm>

namespace platform::render {
namespace {
constexpr SDL_Color kWhite{255, 255, 255, 255};
}

SurfacePtr TextFitter::renderLine(TTF_Font* font, const std::string& text) {
    return SurfacePtr(TTF_RenderUTF8_Blended(font, text.c_str(), kWhite));
}

// Alignment is a setting of the font itself, so it is set before each wrapped render instead of
// relying on what the last one left.
SurfacePtr TextFitter::renderWrapped(TTF_Font* font, const std::string& text, TextAlign align, int width) {
    int how = align == TextAlign::Left ? TTF_WRAPPED_ALIGN_LEFT
              : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                          : TTF_WRAPPED_ALIGN_CENTER;
    TTF_SetFontWrappedAlign(font, how);
    return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kWhite, static_cast<Uint32>(width)));
}

namespace {

// Measures each word alone; empty runs between separators are skipped, and a word that cannot be
// measured counts as fitting.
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

std::string_view TextFitter::shownPart(std::string_view text, int boxW, int boxH) {
    if (boxW <= 0 || boxH <= 0) return {};
    // A 100 x 20 box gives 20 / 6 = 3 lines and so at most 300 characters; a box lower than 6
    // still counts as one line.
    const std::size_t lines = static_cast<std::size_t>(std::max(1, boxH / kMinPixelSize));
    const std::size_t most = static_cast<std::size_t>(boxW) * lines;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
        // Stops where the character after the last allowed one begins, so the cut leaves whole
        // characters.
        if (chars++ == most) return text.substr(0, i);
    }
    return text;
}

TextFitter::Fitted TextFitter::fit(const std::string& whole, int pixelSize, bool bold, TextAlign align, int boxW,
                                   int boxH) {
    Fitted out;
    const std::string_view part = shownPart(whole, boxW, boxH);
    if (part.empty()) return out;
    const std::string cut = part.size() < whole.size() ? std::string(part) : std::string();
    const std::string& text = part.size() < whole.size() ? cut : whole;
    const int size = std::max(pixelSize, kMinPixelSize);
    const bool multiLine = text.find('\n') != std::string::npos;
    const bool words = multiLine || text.find(' ') != std::string::npos;

    // The largest size at which the text fits on one line.
    int single = 0;
    if (!multiLine) {
        int s = size;
        for (int attempt = 0; attempt < 8 && s >= kMinPixelSize; ++attempt) {
            TTF_Font* f = fonts_.get(s, bold);
            if (!f) return out;
            int w = 0, h = 0;
            if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) break;
            if (w <= boxW) {
                single = s;
                break;
            }
            // Scales by the measured excess: size 40 at width 300 in a box of 200 goes to 26. The
            // s - 1 bound makes each retry smaller.
            s = std::min(s - 1, s * boxW / std::max(w, 1));
        }
        if (single == size) {
            out.surface = renderLine(fonts_.get(single, bold), text);
            out.pixelSize = single;
            return out;
        }
    }
    // The largest size at which whole words wrap into the box.
    int wrapped = 0;
    if (words) {
        // Shrinks by about a tenth (40, 36, 32, 28), tries 6 last, then ends the loop through 0.
        for (int s = size; s >= kMinPixelSize; s = s > kMinPixelSize ? std::max(kMinPixelSize, s * 9 / 10) : 0) {
            TTF_Font* f = fonts_.get(s, bold);
            if (!f) return out;
            if (!wordsFit(f, text, boxW)) continue;
            SurfacePtr surface = renderWrapped(f, text, align, boxW);
            if (surface && surface->h <= boxH) {
                wrapped = s;
                // Several lines only when they read much larger than one shrunk line.
                if (multiLine || wrapped * 20 > single * 23) {
                    // With a single line at 20, wrapping at 24 wins (480 over 460) while 23 only
                    // ties and loses. When no single line fits, single is 0 and any wrapped size
                    // wins.
                    out.surface = std::move(surface);
                    out.pixelSize = wrapped;
                    return out;
                }
                break;
            }
        }
    }
    if (single > 0) {
        out.surface = renderLine(fonts_.get(single, bold), text);
        out.pixelSize = single;
        return out;
    }
    // Nothing fits: the smallest type, clipped by the caller.
    TTF_Font* f = fonts_.get(kMinPixelSize, bold);
    if (!f) return out;
    out.surface = multiLine ? renderWrapped(f, text, align, boxW) : renderLine(f, text);
    out.pixelSize = kMinPixelSize;
    return out;
}

}  // namespace platform::render
