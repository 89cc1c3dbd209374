#include "ProgramRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace apptest {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("cardova-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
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
    std::string command = "cd '" + dir.path().string() + "' && env SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                          (dir / "xdg").string() + "' " + env + " '" +
                          CARDOVA_BINARY + "'" + settings + " " + args + " < '" + in.string() + "' > '" + out.string() + "' 2> '" +
                          err.string() + "'";
    int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(out);
    run.err = readFile(err);
    return run;
}

}  // namespace apptest
