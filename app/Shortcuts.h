#pragma once
#include <SDL.h>

#include <string>

#include "platform/Scene.h"

namespace cardova::app {

// The table's keys: Enter or Space deal, H hit, S stand, D double down,
// P split, R surrender, ? or / the hint, + and - the bet (keypad too; = is +
// without shift).
class Shortcuts {
public:
    // The button a key stands for; empty for other keys.
    static std::string buttonFor(SDL_Keycode key);
    // Presses that button as a touch would; false when there is none to press.
    static bool apply(const platform::Scene& scene, SDL_Keycode key);
};

}  // namespace cardova::app
