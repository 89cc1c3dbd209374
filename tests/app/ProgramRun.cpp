/*
 * Runs the built program through the shell in a temporary folder, with its input and output
 * redirected to files there, and hands back the exit code and both outputs.
 */
#include "ProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

namespace apptest {

// The temporary stream closes at the end of the statement, so the text is on file before a command
// reads it.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string lastScreen(const std::string& out) {
    auto end = out.rfind("--\n");
    if (end == std::string::npos) return "";
    // With end at 0, end - 1 would wrap round to the largest index. For "a\n--\nb\n--\n" the
    // markers are at 2 and 7, giving "b\n"; with one marker the text starts at 0.
    auto start = end == 0 ? std::string::npos : out.rfind("--\n", end - 1);
    std::size_t from = start == std::string::npos ? 0 : start + 3;
    return out.substr(from, end - from);
}

ProgramRun runCardova(const TempDir& dir, const std::string& args, const std::string& input, const std::string& env) {
    auto in = dir / "stdin.txt", out = dir / "stdout.txt", err = dir / "stderr.txt";
    writeFile(in, input);
    // A run names only addresses on this machine unless the test brings its own settings.
    std::string settings;
    if (args.find("--config") == std::string::npos) {
        writeFile(dir / "local-settings.json", R"({"probeAddress": "", "remoteSettingsSource": ""})");
        settings = " --config local-settings.json";
    }
    // env follows the defaults, so a caller's assignment wins over them.
    std::string command = "cd '" + dir.path().string() + "' && env SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                          (dir / "xdg").string() + "' " + env + " '" +
                          CARDOVA_BINARY + "'" + settings + " " + args + " < '" + in.string() + "' > '" + out.string() + "' 2> '" +
                          err.string() + "'";
    int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readBytes(out);
    run.err = readBytes(err);
    return run;
}

}  // namespace apptest
