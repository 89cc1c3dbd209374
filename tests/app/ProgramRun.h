#pragma once
#include <filesystem>
#include <string>

namespace apptest {

// A scratch folder for one test, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The real cardova binary run with arguments (shell-quoted here), a script on
// its standard input, and extra environment settings ("SDL_VIDEODRIVER=dummy").
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};
ProgramRun runCardova(const TempDir& dir, const std::string& args, const std::string& input = "",
                      const std::string& env = "");

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& text);

}  // namespace apptest
