#include "platform/prefs/SqlitePreferenceStore.h"

#include <SDL.h>
#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/Log.h"

namespace platform {
namespace fs = std::filesystem;

void SqlitePreferenceStore::DbClose::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePreferenceStore::StmtFinalize::operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'string')),"
    " value)";

fs::path asideName(const fs::path& file) {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    for (int n = 0;; ++n) {
        fs::path candidate = file;
        candidate += ".damaged-" + std::string(stamp) + (n ? "-" + std::to_string(n) : "");
        std::error_code ec;
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

// Moves the file and its journal companions aside together; all or nothing,
// so a new store never picks up the old one's journal.
bool moveAside(const fs::path& file, const fs::path& to) {
    std::error_code ec;
    fs::rename(file, to, ec);
    if (ec) return false;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file;
        side += suffix;
        if (!fs::exists(side, ec)) continue;
        fs::path sideTo = to;
        sideTo += suffix;
        fs::rename(side, sideTo, ec);
        if (ec) {
            fs::rename(to, file, ec);
            return false;
        }
    }
    return true;
}

const char* kMemoryOnly = "this run keeps its progress in memory only";
}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const fs::path& file) {
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore());
    std::string error;
    OpenResult result = store->openFile(file, error);
    if (result == OpenResult::Ok) return store;
    store->closeDb(true);
    store->cache_ = MemoryPreferenceStore();
    std::error_code ec;
    if (result == OpenResult::CannotCreate || !fs::exists(file, ec)) {
        Log::error("preference store ", file.string(), " cannot be created (", error, "); ", kMemoryOnly);
        return store;
    }
    if (result == OpenResult::Busy) {
        Log::error("preference store ", file.string(), " is in use by another program (", error,
                   "); it is left untouched and ", kMemoryOnly);
        return store;
    }
    fs::path aside = asideName(file);
    if (!moveAside(file, aside)) {
        Log::error("preference store ", file.string(), " cannot be read (", error, ") and cannot be moved to ",
                   aside.string(), "; it is left untouched and ", kMemoryOnly);
        return store;
    }
    Log::error("preference store ", file.string(), " cannot be read (", error, "); it was moved to ",
               aside.string(), " and a new store was started in ", file.string());
    store->movedAside_ = aside;
    std::string again;
    if (store->openFile(file, again) != OpenResult::Ok) {
        store->closeDb(true);
        store->cache_ = MemoryPreferenceStore();
        Log::error("new preference store ", file.string(), " cannot be created (", again, "); ", kMemoryOnly);
    }
    return store;
}

SqlitePreferenceStore::~SqlitePreferenceStore() { closeDb(); }

void SqlitePreferenceStore::closeDb(bool keepFileAsIs) {
    upsert_.reset();
    if (db_ && keepFileAsIs) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    db_.reset();
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::openFile(const fs::path& file, std::string& error) {
    file_ = file;
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return OpenResult::CannotCreate;
    }
    sqlite3_busy_timeout(db_.get(), 2000);
    auto failure = [&] {
        error = sqlite3_errmsg(db_.get());
        int code = sqlite3_errcode(db_.get()) & 0xff;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return OpenResult::Busy;
        if (code == SQLITE_CANTOPEN) return OpenResult::CannotCreate;
        return OpenResult::Unreadable;
    };
    // Only reads until the file is known to be sound: a damaged file is never written to.
    // quick_check reads every page, so damage shows here and not mid-game.
    sqlite3_stmt* raw_check = nullptr;
    if (sqlite3_prepare_v2(db_.get(), "PRAGMA quick_check", -1, &raw_check, nullptr) != SQLITE_OK) return failure();
    std::unique_ptr<sqlite3_stmt, StmtFinalize> check(raw_check);
    rc = sqlite3_step(raw_check);
    if (rc != SQLITE_ROW) return failure();
    const unsigned char* verdict = sqlite3_column_text(raw_check, 0);
    if (!verdict || std::string(reinterpret_cast<const char*>(verdict)) != "ok") {
        error = "integrity check failed: " + std::string(verdict ? reinterpret_cast<const char*>(verdict) : "no answer");
        return OpenResult::Unreadable;
    }
    check.reset();
    if (!load(error)) return failure();

    char* msg = nullptr;
    auto exec = [&](const char* sql) {
        if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
        sqlite3_free(msg);
        msg = nullptr;
        return false;
    };
    if (!exec("PRAGMA journal_mode=WAL") || !exec(kSchema)) return failure();
    sqlite3_stmt* up = nullptr;
    if (sqlite3_prepare_v2(db_.get(),
                           "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &up, nullptr) != SQLITE_OK)
        return failure();
    upsert_.reset(up);
    return OpenResult::Ok;
}

bool SqlitePreferenceStore::load(std::string& error) {
    sqlite3_stmt* raw = nullptr;
    // A new file has no table yet; one of ours always has it.
    if (sqlite3_prepare_v2(db_.get(), "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1,
                           &raw, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_.get());
        return false;
    }
    std::unique_ptr<sqlite3_stmt, StmtFinalize> exists(raw);
    if (sqlite3_step(raw) != SQLITE_ROW) {
        error = sqlite3_errmsg(db_.get());
        return false;
    }
    if (sqlite3_column_int(raw, 0) == 0) return true;
    exists.reset();
    raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), "SELECT key, type, value FROM prefs", -1, &raw, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_.get());
        return false;
    }
    std::unique_ptr<sqlite3_stmt, StmtFinalize> st(raw);
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        auto text = [&](int col) {
            const unsigned char* t = sqlite3_column_text(raw, col);
            return t ? std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(raw, col)))
                     : std::string();
        };
        std::string key = text(0);
        std::string type = text(1);
        if (type == "int")
            cache_.setInt(key, sqlite3_column_int(raw, 2));
        else
            cache_.setString(key, text(2));
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db_.get());
        return false;
    }
    return true;
}

void SqlitePreferenceStore::write(const std::string& key, const char* type, const std::string* text, const int* number) {
    if (!upsert_) return;  // memory only: said once at open
    sqlite3_stmt* st = upsert_.get();
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 2, type, -1, SQLITE_STATIC);
    if (text)
        sqlite3_bind_text(st, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    else
        sqlite3_bind_int(st, 3, *number);
    if (sqlite3_step(st) != SQLITE_DONE)
        Log::error("preference store ", file_.string(), ": saving ", key, " failed: ", sqlite3_errmsg(db_.get()));
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
}

void SqlitePreferenceStore::setInt(const std::string& key, int value) {
    cache_.setInt(key, value);
    write(key, "int", nullptr, &value);
}

void SqlitePreferenceStore::setString(const std::string& key, const std::string& value) {
    cache_.setString(key, value);
    write(key, "string", &value, nullptr);
}

fs::path defaultDataDirectory() {
    char* raw = SDL_GetPrefPath("Cardova", "Cardova");
    if (!raw) {
        Log::error("no user data folder (", SDL_GetError(), "); saving under ./cardova-data");
        return fs::current_path() / "cardova-data";
    }
    fs::path out(raw);
    SDL_free(raw);
    return out;
}

fs::path storeFileIn(const fs::path& dir) { return dir / "cardova.db"; }

fs::path defaultStoreFile() { return storeFileIn(defaultDataDirectory()); }

}  // namespace platform
