#pragma once

namespace cardova::app {

// Parses the command line and runs the game, in a window or headless.
int runProgram(int argc, char** argv);

}  // namespace cardova::app
