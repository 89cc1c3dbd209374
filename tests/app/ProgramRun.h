#pragma once
#include <filesystem>
#include <string>

#include "platform/StoreFiles.h"

namespace apptest {

// A scratch folder for one test, removed afterwards.
using TempDir = storetest::ScratchFolder;

// The real cardova binary run with arguments (shell-quoted here), a script on
// its standard input, and extra environment settings ("SDL_VIDEODRIVER=dummy").
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};
ProgramRun runCardova(const TempDir& dir, const std::string& args, const std::string& input = "",
                      const std::string& env = "");

using storetest::readBytes;
void writeFile(const std::filesystem::path& file, const std::string& text);

// The screen of the last dump in a run's output: the lines between the last
// two "--" lines (or from the start when there is only one).
std::string lastScreen(const std::string& out);

}  // namespace apptest
