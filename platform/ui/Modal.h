#pragma once
#include "platform/Component.h"

namespace platform {

// Marks the root of a screen that takes all input while it is shown: a popup,
// or an overlay the platform draws over the game. While any such root is
// active in the hierarchy and drawn at a non-zero scale, presses, clicks and
// keys reach only buttons inside the topmost one (the one drawn last). The
// back key is not a press and still reaches the game.
class Modal : public Component {};

}  // namespace platform
