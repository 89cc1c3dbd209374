#pragma once
#include <SDL.h>

#include <string>

namespace cardova::app {

// One line of a headless script.
struct ScriptCommand {
    enum class Kind { Press, Key, Wait, Screenshot, Dump, Type, WaitFor };
    Kind kind = Kind::Dump;
    std::string argument;  // the button, key name, file or text
    SDL_Keycode key = SDLK_UNKNOWN;
    double seconds = 0;  // wait: how long; waitfor: the most it waits
    int line = 0;
};

}  // namespace cardova::app
