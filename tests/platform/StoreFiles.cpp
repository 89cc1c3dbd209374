/*
 * Helpers for tests of the preference store that go around the store class. Rows are written and
 * read through sqlite3 directly, so a test can prepare a file beforehand and compare what really
 * reached it. ScratchFolder gives each test its own directory, and asOrdinaryUser runs a check in
 * a forked child without root rights, passing its result back as text through a pipe.
 */
#include "StoreFiles.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace storetest {
namespace fs = std::filesystem;

namespace {
void exec(sqlite3* db, const std::string& sql) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
        // Copied before the free, since the message belongs to sqlite and is needed for the
        // exception.
        std::string error = msg ? msg : "unknown error";
        sqlite3_free(msg);
        throw std::runtime_error(sql + ": " + error);
    }
}
}  // namespace

// Key and type are put in quotes here but value is spliced in as it stands, so a string must bring
// its own: 'Ann' with quotes, 4321 without. When two rows share a key, the later one replaces the
// earlier.
void writeRawStore(const fs::path& file, const std::vector<RawRow>& rows, bool wal) {
    fs::create_directories(file.parent_path());
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("cannot open " + file.string());
    exec(db, wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE");
    exec(db,
         "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL,"
         " type TEXT NOT NULL CHECK (type IN ('int', 'string')), value)");
    for (const RawRow& r : rows)
        exec(db, "INSERT OR REPLACE INTO prefs VALUES ('" + r.key + "', '" + r.type + "', " + r.value + ")");
    sqlite3_close(db);
}

// A file that cannot be opened or has no prefs table gives an empty map, not an error, and opening
// read-only never creates the file. An SQL NULL value comes back as the text NULL.
std::map<std::string, std::string> readRawStore(const fs::path& file) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const auto* k = sqlite3_column_text(st, 0);
                const auto* v = sqlite3_column_text(st, 1);
                out[k ? reinterpret_cast<const char*>(k) : ""] = v ? reinterpret_cast<const char*>(v) : "NULL";
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ScratchFolder::ScratchFolder() {
    static std::atomic<int> n{0};
    // The process id keeps parallel test runs apart, the counter keeps folders within one run
    // apart.
    path_ = fs::temp_directory_path() / ("cardova-storefiles-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    // A crashed earlier process with the same id may have left its folder behind.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // A test may have made the folder read-only, and entries cannot be removed from it without
    // write permission. The error code forms keep the destructor from throwing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::vector<std::string> ScratchFolder::names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The body works on a copy of this process, so variables it changes and gtest failures it records
// are lost; only the returned text gets back.
std::string asOrdinaryUser(const std::function<std::string()>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe to the child";
    const pid_t pid = ::fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        ::close(pipeFds[0]);
        std::string failures;
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) failures = "cannot become an ordinary user";
        if (failures.empty()) {
            try {
                failures = body();
            } catch (const std::exception& e) {
                failures = std::string("threw: ") + e.what();
            }
        }
        const char* p = failures.data();
        std::size_t left = failures.size();
        // A write to a pipe may take only part of the text, so go on from where it stopped.
        while (left > 0) {
            const ssize_t n = ::write(pipeFds[1], p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        ::close(pipeFds[1]);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string failures;
    char buf[512];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buf, sizeof buf)) > 0) failures.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    // Waiting comes after the pipe is read to its end: a child blocked on a full pipe would never
    // exit.
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Catches a child that crashed before it could report, whose empty text would otherwise pass
    // as success.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failures += " (the child did not end cleanly)";
    return failures;
}

}  // namespace storetest
