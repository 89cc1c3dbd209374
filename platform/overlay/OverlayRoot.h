#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace platform {

class GameObject;

// The root of an overlay the platform draws over the game (an advert, the
// leaderboard, the share chooser). It survives scene changes and, while it is
// shown, stays after every root of the game, so it is drawn on top even after
// a new scene has been built under it. Among shown overlays, the modal ones
// come above the others (the banner), and a later showing above an earlier.
class OverlayRoot : public Component {
public:
    void Update() override;
    void show();
    void hide();
    bool shown() const;

    // A hidden overlay root of the full canvas at the scene root; a modal one
    // takes every press while shown.
    static OverlayRoot& create(const std::string& name, bool modal);

private:
    bool above(const OverlayRoot& other) const {
        return layer_ != other.layer_ ? layer_ > other.layer_ : serial_ > other.serial_;
    }
    static void arrange();

    int layer_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace platform
