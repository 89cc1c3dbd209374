/*
 * Opens font faces on demand and hands out one shared handle per size and face. get() starts the
 * font library on first use, turns bold and condensed into a face number and calls open(), which
 * looks in the cache, then loads the face's bytes once for all sizes. Failures are remembered so
 * that repeated drawing does not repeat the log lines. The cache keeps ownership of the handles it
 * returns.
 */
#include "platform/render/FontCache.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/Log.h"

namespace platform::render {
namespace {

// Added to the weight: 0 regular, 1 bold, 2 condensed, 3 condensed bold. The file table must keep
// this order.
constexpr int kCondensed = 2;

const char* fileOf(int face) {
    static constexpr const char* files[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansCondensed.ttf",
                                            "DejaVuSansCondensed-Bold.ttf"};
    return files[face];
}

}  // namespace

FontCache::FontCache(std::filesystem::path directory) : dir_(std::move(directory)) {}

std::filesystem::path FontCache::defaultDirectory() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("CARDOVA_FONT_DIR"); env && *env) return env;
    return "/usr/share/fonts/truetype/dejavu";
}

TTF_Font* FontCache::open(int pixelSize, int face) {
    if (missing_[face]) return nullptr;
    auto key = std::make_pair(pixelSize, face);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    const auto file = dir_ / fileOf(face);
    // Each size is a face of its own, read from the file's bytes kept in memory: FreeType
    // reads a face in many small pieces, and each read of a file is a call out of the
    // program in the browser.
    std::vector<unsigned char>& bytes = bytes_[face];
    // Filled once and then left alone: open fonts read from this memory, so changing the vector
    // while they live would leave them with dangling pointers.
    if (bytes.empty()) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    FontPtr font;
    if (!bytes.empty())
        font.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize));
    else
        SDL_SetError("cannot read it");
    if (!font) {
        std::error_code ec;
        // Only an absent file stops later attempts; one that exists but fails to open is tried
        // again on the next call, without another log line.
        missing_[face] = !std::filesystem::exists(file, ec);
        if (!reported_[face]) {
            reported_[face] = true;
            if (face & kCondensed)
                Log::error("fonts: cannot open ", file.string(), " (", TTF_GetError(), "); its labels use ",
                           fileOf(face - kCondensed), " instead. DejaVu Sans Condensed comes with fonts-dejavu-extra");
            else
                Log::error("fonts: cannot open ", file.string(), " (", TTF_GetError(),
                           "); its labels stay blank. The DejaVu fonts come with fonts-dejavu-core; "
                           "CARDOVA_FONT_DIR names another folder");
        }
        return nullptr;
    }
    TTF_Font* out = font.get();
    // A new font starts with normal hinting, so only the unhinted case needs a call.
    if (!hinted_) TTF_SetFontHinting(out, TTF_HINTING_NONE);
    fonts_.emplace(key, std::move(font));
    return out;
}

TTF_Font* FontCache::get(int pixelSize, bool bold, bool condensed) {
    if (libraryFailed_) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        libraryFailed_ = true;
        Log::error("fonts: cannot start the font library: ", TTF_GetError());
        return nullptr;
    }
    // Sizes outside the range share an entry: 0 opens as 4 and 1000 as 400.
    pixelSize = std::clamp(pixelSize, 4, 400);
    const int regular = bold ? 1 : 0;
    // Bold condensed asks for face 3 and, if that fails, falls to face 1, which keeps the weight.
    if (condensed)
        if (TTF_Font* font = open(pixelSize, regular + kCondensed)) return font;
    return open(pixelSize, regular);
}

void FontCache::setHinted(bool hinted) {
    hinted_ = hinted;
    // Fonts already handed out change as well, since callers hold the same handles.
    for (auto& [key, font] : fonts_) TTF_SetFontHinting(font.get(), hinted ? TTF_HINTING_NORMAL : TTF_HINTING_NONE);
}

// Really opens the regular face, so a failure is logged here too.
bool FontCache::available() { return get(12, false) != nullptr; }

}  // namespace platform::render
