#pragma once
#include "platform/render/FontCache.h"
#include "platform/render/SdlHandles.h"

namespace cardova::content::art {

// The coin and the experience token that fly to the HUD, and the chips on the felt.
class TokenArt {
public:
    explicit TokenArt(platform::render::FontCache& fonts) : fonts_(fonts) {}
    platform::render::SurfacePtr coin(int w, int h);
    platform::render::SurfacePtr xp(int w, int h);
    // A casino chip seen from above, in its value's colour, with the value on it;
    // null for a value below 1.
    platform::render::SurfacePtr chip(int value, int w, int h);

private:
    platform::render::FontCache& fonts_;
};

}  // namespace cardova::content::art
