#pragma once
// Store files written and read behind the game's back, as the sqlite3 tool
// (or a hostile user) would.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace storetest {

// One row of the prefs table; value is an SQL literal ("4294967316", "'abc'").
struct RawRow {
    std::string key, type, value;
};

// A store file in the game's own format holding exactly these rows.
void writeRawStore(const std::filesystem::path& file, const std::vector<RawRow>& rows, bool wal = true);

// key -> the value as text, read straight from the file.
std::map<std::string, std::string> readRawStore(const std::filesystem::path& file);

// The file's bytes.
std::string readBytes(const std::filesystem::path& file);

// A fresh folder, removed afterwards (read-only bits and all).
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    std::vector<std::string> names() const;  // the file names in it, sorted

private:
    std::filesystem::path path_;
};

// Runs body in a child process as an ordinary user (root ignores file modes,
// so a test of a read-only file would prove nothing as root). The body
// returns its failures as text, empty when all held; they come back here.
std::string asOrdinaryUser(const std::function<std::string()>& body);

}  // namespace storetest
