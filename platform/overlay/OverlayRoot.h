#pragma once
#include <string>

#include "platform/Component.h"

namespace platform {

class GameObject;

// The root of an overlay the platform draws over the game (an advert, the
// leaderboard, the share chooser). It survives scene changes and, while it is
// shown, stays the last root of the scene, so it is drawn on top even after
// a new scene has been built under it.
class OverlayRoot : public Component {
public:
    void Update() override;
    void show();
    void hide();
    bool shown() const;

    // A hidden overlay root of the full canvas at the scene root; a modal one
    // takes every press while shown.
    static OverlayRoot& create(const std::string& name, bool modal);
};

}  // namespace platform
