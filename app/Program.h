#pragma once

namespace cardova::app {

// Parses the command line and runs the game, in a window or headless. The
// process's exit code: 0 done, 1 a failure while running, 2 a bad command line,
// script or settings file.
int runProgram(int argc, char** argv);

}  // namespace cardova::app
