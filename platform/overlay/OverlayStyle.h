#pragma once
#include <string>

#include "platform/Vec.h"

namespace platform {

// The pictures the platform's overlays are drawn with: ids the game's art
// paints (an empty or unknown id draws a plain rectangle in the colour).
struct OverlayStyle {
    std::string backdrop;     // a full-screen shade behind a popup
    std::string panel;        // the popup's panel
    std::string button;       // an action button
    std::string closeButton;  // a close or cancel button
    std::string strip;        // the banner strip
    std::string barBack;      // a progress bar's groove
    std::string barFill;      // and its fill
    Color backdropColor{0, 0, 0, 170};
    Color panelColor{255, 255, 255, 255};
    Color textColor{255, 255, 255, 255};
    Color highlightColor{255, 214, 96, 255};
};

}  // namespace platform
