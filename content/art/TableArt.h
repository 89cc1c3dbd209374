#pragma once
#include "platform/render/SdlHandles.h"

namespace cardova::content::art {

// The table and its furniture: the felt, dark panels, the HUD strip, progress
// bars, the mark under the split hand in play, the shoe, the bet spot and the
// plain white rectangle that images tint.
class TableArt {
public:
    static platform::render::SurfacePtr felt(int w, int h);
    static platform::render::SurfacePtr panel(int w, int h);
    static platform::render::SurfacePtr hudStrip(int w, int h);
    static platform::render::SurfacePtr barBack(int w, int h);
    static platform::render::SurfacePtr barFill(int w, int h);
    static platform::render::SurfacePtr handGlow(int w, int h);
    static platform::render::SurfacePtr white(int w, int h);
    // The card shoe at the dealer's side: a dark box with a brass rim and the
    // back of the next card in its mouth.
    static platform::render::SurfacePtr shoe(int w, int h);
    // The bet spot printed on the felt: a gold ring.
    static platform::render::SurfacePtr betSpot(int w, int h);
};

}  // namespace cardova::content::art
