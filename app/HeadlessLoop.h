#pragma once
#include <iostream>
#include <vector>

#include "app/GameArt.h"
#include "app/GameHost.h"
#include "app/Options.h"
#include "app/ScriptCommand.h"

namespace cardova::app {

// The game without a window: a script (from a file or standard input) or a
// plain run of a number of frames, at 1/60 s a frame, as fast as it goes.
class HeadlessLoop {
public:
    HeadlessLoop(GameHost& host, GameArt& art, const Options& options);

    // The script the options name, read and checked before the game starts:
    // throws ScriptError for a bad line or a file that cannot be read. A
    // script on a pipe or terminal is not read here: it runs as it arrives.
    static std::vector<ScriptCommand> loadScript(const Options& options, std::istream& standardInput = std::cin);
    // "--script -" with a pipe or a terminal on standard input.
    static bool streamsStandardInput(const Options& options);

    // The process's exit code.
    int run(const std::vector<ScriptCommand>& commands, std::ostream& out = std::cout, std::ostream& err = std::cerr);

private:
    GameHost& host_;
    GameArt& art_;
    const Options& options_;
};

}  // namespace cardova::app
