/*
 * Passes the command line to runProgram and exits with its result.
 */
#include "app/Program.h"

int main(int argc, char** argv) { return cardova::app::runProgram(argc, argv); }
