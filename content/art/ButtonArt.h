#pragma once
#include <string>

#include "platform/render/FontCache.h"
#include "platform/render/SdlHandles.h"

namespace cardova::content::art {

// Raised, rounded buttons in the table's colour styles (their captions are the
// scene's labels), and the result badges that carry their caption.
class ButtonArt {
public:
    explicit ButtonArt(platform::render::FontCache& fonts) : fonts_(fonts) {}

    // style: "green", "red", "blue", "gold" or "grey"; null for another.
    static platform::render::SurfacePtr button(const std::string& style, int w, int h);
    // A badge with its caption ("WIN", "LOST", "BLACKJACK" ...), coloured by what it says;
    // a caption that names the dealer ("DEALER WINS") gets the dealer's plaque.
    platform::render::SurfacePtr badge(const std::string& caption, int w, int h);
    // A settings switch's track: on, lit green with its knob at the right; off,
    // dark grey with its knob at the left.
    static platform::render::SurfacePtr switchTrack(bool on, int w, int h);
    // A home button's icon, white on a dark disc: "profile", "missions", "social",
    // "settings", "help", "leaderboard", "offer", "shop", "play" or "quit"; null for another.
    platform::render::SurfacePtr icon(const std::string& name, int w, int h);

private:
    platform::render::SurfacePtr dealerBadge(const std::string& result, int w, int h);

    platform::render::FontCache& fonts_;
};

}  // namespace cardova::content::art
