#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/SdlHandles.h"

namespace platform::render {

// The DejaVu faces opened at the pixel sizes asked for. A condensed face that
// is missing falls back to the regular face of the same weight; a missing
// regular face gives null, so its labels draw no text. Each missing face is
// logged once and never stops another face from drawing.
class FontCache {
public:
    explicit FontCache(std::filesystem::path directory = defaultDirectory());

    static std::filesystem::path defaultDirectory();

    TTF_Font* get(int pixelSize, bool bold, bool condensed = false);
    bool available();
    // Whether glyphs are fitted to the pixel grid (FreeType's hinting, the default). Faces
    // cut without their hinting would be fitted by FreeType's slow auto-hinter instead.
    void setHinted(bool hinted);
    const std::filesystem::path& directory() const { return dir_; }

private:
    static constexpr int kFaces = 4;  // bold + 2 * condensed
    TTF_Font* open(int pixelSize, int face);

    std::filesystem::path dir_;
    std::array<std::vector<unsigned char>, kFaces> bytes_;  // each face's file, read once; outlives fonts_
    std::map<std::pair<int, int>, FontPtr> fonts_;         // by size and face
    std::array<bool, kFaces> missing_{};            // its file is not there
    std::array<bool, kFaces> reported_{};
    bool libraryFailed_ = false;
    bool hinted_ = true;
};

}  // namespace platform::render
