#pragma once
#include "platform/render/FontCache.h"
#include "platform/render/PictureBook.h"

namespace cardova::app {

// The fonts and the generated pictures, shared by every renderer of the run.
class GameArt {
public:
    GameArt();
    GameArt(const GameArt&) = delete;
    GameArt& operator=(const GameArt&) = delete;

    platform::render::FontCache& fonts() { return fonts_; }
    const platform::render::PictureBook& pictures() const { return pictures_; }

private:
    platform::render::FontCache fonts_;
    platform::render::PictureBook pictures_;
};

}  // namespace cardova::app
