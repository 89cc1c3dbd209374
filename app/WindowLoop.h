#pragma once
#include "app/GameArt.h"
#include "app/GameHost.h"
#include "app/Options.h"

namespace cardova::app {

// The desktop window: portrait, resizable, the canvas letterboxed inside it.
// One loop: poll input, run the engine's frame with the real frame time, draw,
// present with vsync. Closing the window or the game quitting ends it.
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
