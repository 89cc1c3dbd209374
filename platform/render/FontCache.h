#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "platform/render/SdlHandles.h"

namespace platform::render {

// The DejaVu faces opened at the pixel sizes asked for. A missing font file is
// logged once; callers then get null and draw no text.
class FontCache {
public:
    explicit FontCache(std::filesystem::path directory = defaultDirectory());

    static std::filesystem::path defaultDirectory();

    TTF_Font* get(int pixelSize, bool bold, bool condensed = false);
    bool available();
    const std::filesystem::path& directory() const { return dir_; }

private:
    std::filesystem::path dir_;
    std::map<std::pair<int, int>, FontPtr> fonts_;  // by size and face
    bool reported_ = false;
    bool failed_ = false;
};

}  // namespace platform::render
