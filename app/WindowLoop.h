#pragma once
#include "app/GameArt.h"
#include "app/GameHost.h"
#include "app/Options.h"

namespace cardova::app {

// The desktop window: portrait, resizable, the canvas letterboxed inside it.
// One loop: poll input, run the engine's frame with the real frame time, draw,
// present with vsync, but only a frame that shows something new. While
// nothing runs (the engine's idle()) it sleeps until input, a posted callback
// or the earliest deadline, so a game waiting for the player costs nothing.
// Closing the window, the game quitting, --frames or --seconds end it.
class WindowLoop {
public:
    WindowLoop(GameHost& host, GameArt& art, const Options& options);
    // The process's exit code.
    int run();

private:
    GameHost& host_;
    GameArt& art_;
    const Options& options_;
};

}  // namespace cardova::app
