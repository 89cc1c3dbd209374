#include "platform/render/FontCache.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Log.h"

namespace platform::render {

FontCache::FontCache(std::filesystem::path directory) : dir_(std::move(directory)) {}

std::filesystem::path FontCache::defaultDirectory() {
    if (const char* env = std::getenv("CARDOVA_FONT_DIR"); env && *env) return env;
    return "/usr/share/fonts/truetype/dejavu";
}

TTF_Font* FontCache::get(int pixelSize, bool bold, bool condensed) {
    if (failed_) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        failed_ = true;
        Log::error("fonts: cannot start the font library: ", TTF_GetError());
        return nullptr;
    }
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto key = std::make_pair(pixelSize, (bold ? 1 : 0) + (condensed ? 2 : 0));
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    const char* name = condensed ? (bold ? "DejaVuSansCondensed-Bold.ttf" : "DejaVuSansCondensed.ttf")
                                 : (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    auto file = dir_ / name;
    FontPtr font(TTF_OpenFont(file.string().c_str(), pixelSize));
    if (!font) {
        if (!reported_)
            Log::error("fonts: cannot open ", file.string(), " (", TTF_GetError(),
                       "); labels stay blank. The DejaVu fonts come with fonts-dejavu-core; CARDOVA_FONT_DIR names "
                       "another folder");
        reported_ = true;
        failed_ = !std::filesystem::exists(file);
        return nullptr;
    }
    TTF_Font* out = font.get();
    fonts_.emplace(key, std::move(font));
    return out;
}

bool FontCache::available() { return get(12, false) != nullptr; }

}  // namespace platform::render
