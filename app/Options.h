#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace cardova::app {

// A command line that cannot be run; the message says what is wrong.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the command line asks for.
struct Options {
    bool headless = false;
    std::string script;  // a file, "-" for standard input, empty for none
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> config;
    std::optional<int> frames;  // stop after this many frames
    std::optional<double> seconds;  // stop after this long (the window: real time; headless: game time)
    int width = 540;            // window, or the headless screen and its screenshots
    int height = 960;
    bool help = false;
    bool version = false;  // print the running version and stop

    // The folder of the saved game: --data-dir, else the user's data folder.
    // The store, its lock and the leaderboard file all go here.
    std::filesystem::path dataFolder() const;

    // Throws UsageError for an unknown option, a missing or bad value.
    static Options parse(const std::vector<std::string>& args);
    static const char* usage();
};

}  // namespace cardova::app
