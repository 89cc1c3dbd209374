/*
 * Keeps preferences in a memory copy backed by one SQLite file, so reads never touch the disk and
 * a change reaches the file at the next commit. Opening connects, checks the file, loads the keys
 * and then probes whether it can be written; the results settle state_, which decides whether
 * later changes are gathered at all. Setters write to cache_ and, while the store is persistent,
 * to pending_; save() empties pending_ once its transaction has been committed. Record tables join
 * that same transaction through writeRecords(), and a table that fails there is set apart so that
 * the keys can be tried again. SQLite reports only the latest error of a connection, so error
 * codes and messages are read before the next call on it.
 */
#include "platform/prefs/SqlitePreferenceStore.h"

#include <SDL.h>
#include <sqlite3.h>

#include <charconv>
#include <climits>
#include <system_error>

#include "platform/Log.h"
#include "platform/prefs/StoreFileAside.h"
#include "platform/web/PercentEncode.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
// load() treats a type other than 'int' as text, so the CHECK is what keeps a third kind out of a
// table made here.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'string')),"
    " value)";
// One statement serves new and existing keys: a conflict on the primary key rewrites type and
// value together, so a key may change from int to string without leaving a second row.
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
// A lock held for a moment (a backup, the sqlite3 tool reading) is waited out
// at open and at close; during the run nothing waits.
constexpr int kOpenWaitMs = 250;
constexpr int kCloseWaitMs = 500;
const char* kMemoryOnly = "this run keeps its progress in memory only";

// SQLite's extended result codes carry the basic code in their low eight bits.
// SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, which is SQLITE_BUSY.
int primary(int code) { return code & 0xff; }

// What a failed read says about the file. Only a file that fails its check
// (or is not a database at all) is damaged; a lock or a refused open is not.
bool damaging(int code) { return primary(code) == SQLITE_CORRUPT || primary(code) == SQLITE_NOTADB; }
bool busy(int code) { return primary(code) == SQLITE_BUSY || primary(code) == SQLITE_LOCKED; }
// SQLITE_CANTOPEN belongs here because a folder that does not allow new files stops SQLite from
// making its journal even when the database file itself opened.
bool refusesWrites(int code) {
    const int p = primary(code);
    return p == SQLITE_READONLY || p == SQLITE_CANTOPEN || p == SQLITE_PERM || p == SQLITE_AUTH;
}

// file:PATH?immutable=1: reads the file as it stands, without the journal
// files a read-only folder would not let SQLite make.
std::string immutableUri(const fs::path& file) {
    // The path is encoded because a ? or # in a folder name would otherwise end the path part of
    // the URI and cut the file name short.
    return "file:" + percentEncode(fs::absolute(file).string(), "/") + "?immutable=1";
}

// A stored int read whole in 64 bits; what does not fit an int is kept at the
// bound, what is not a whole number is left out. Both are logged.
bool storedInt(const std::string& key, const std::string& text, int& out) {
    // Three inputs traced: "12abc" stops at the a, so ptr is not end and the key is left out;
    // "3000000000" parses but exceeds INT_MAX and becomes 2147483647; "99999999999999999999"
    // overflows 64 bits, becomes LLONG_MAX and is then held to the same bound.
    long long v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // On overflow from_chars leaves v as it was but moves ptr past the digits, so the sign has to
    // pick the bound. Requiring ptr == end still turns away an overlong number with text after it.
    if (ec == std::errc::result_out_of_range && ptr == end) {
        v = !text.empty() && text[0] == '-' ? LLONG_MIN : LLONG_MAX;
    } else if (ec != std::errc() || ptr != end || text.empty()) {
        Log::error("saved ", key, " is not a whole number ('", text, "'); it is left out");
        return false;
    }
    if (v > INT_MAX || v < INT_MIN) {
        out = v > INT_MAX ? INT_MAX : INT_MIN;
        Log::error("saved ", key, " ", text, " does not fit an int; read as ", out);
        return true;
    }
    out = static_cast<int>(v);
    return true;
}
}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const fs::path& file) {
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file));
    std::string error;
    switch (store->openAndRead(error)) {
        case Read::Ok: store->settleWriting(); break;
        case Read::Damaged: {
            // Damage outside the key table (a page of a record table) costs no saved value.
            std::optional<MemoryPreferenceStore> keys = store->rescueKeys();
            // The rescue has to come first, since startAfresh() closes the connection and moves
            // the file it reads from.
            store->startAfresh(error);
            if (keys) store->carryOver(*keys);
            break;
        }
        case Read::Busy:
            store->keepInMemory();
            Log::error("preference store ", file.string(), " is in use by another program (", error,
                       "); it is left untouched and ", kMemoryOnly);
            break;
        case Read::CannotCreate:
            store->keepInMemory();
            Log::error("preference store ", file.string(), " cannot be created (", error, "); ", kMemoryOnly);
            break;
        case Read::Unreadable:
            store->keepInMemory();
            Log::error("preference store ", file.string(), " cannot be read (", error, "); it is left untouched and ",
                       kMemoryOnly);
            break;
    }
    return store;
}

// Calls save() and not commit(), so the beforeCommit hooks do not run here. The connection has had
// a zero busy timeout since settleWriting(), so it is raised again for this last try.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    // The game is gone by now: nothing new is asked of it, what waits is saved.
    if ((!pending_.empty() || recordsWaiting()) && persistent() && db_) {
        sqlite3_busy_timeout(db_.get(), kCloseWaitMs);
        save();
        if (!pending_.empty())
            Log::error("preference store ", file_.string(), ": ", pending_.size(),
                       " changes of this run could not be saved");
    }
    // A store that was being written may fold its journal into the file on closing; one that was
    // not must leave the file and its journal as they are.
    closeDb(!persistent());
}

// Statements go before the connection, because SQLite cannot fully close a connection that still
// has unfinalized statements. Closing the record statements also clears their ready flags, so none
// is used with a later connection.
void SqlitePreferenceStore::closeDb(bool keepFileAsIs) {
    upsert_.reset();
    closeRecordStatements();
    if (db_ && keepFileAsIs) sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    db_.reset();
}

// Starts the run with no values: a load that failed halfway may have left some keys in cache_, and
// a partial set is not kept. The read-only state differs, as there the loaded cache_ stays.
void SqlitePreferenceStore::keepInMemory() {
    closeDb(true);
    cache_ = MemoryPreferenceStore();
    pending_.clear();
    state_ = State::MemoryOnly;
}

// Each step runs only if the one before it gave Ok. A failure to create the folder is not reported
// here; it shows up as a failed open right after.
SqlitePreferenceStore::Read SqlitePreferenceStore::openAndRead(std::string& error) {
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    Read r = openConnection(false, error);
    if (r == Read::Ok) r = check(error);
    if (r == Read::Ok) r = load(error);
    // A file the run may not write to (or beside) can often still be read as it stands.
    if (r == Read::Unreadable && fs::exists(file_, ec)) {
        // The second try starts from an empty cache_, so that keys from a load broken off earlier
        // do not mix with it. Its own messages go to ignored: if it fails too, the caller gets the
        // first result with the first reason. If it succeeds, the connection is read-only, and
        // prepareWrites() notices that and ends in State::ReadOnly.
        closeDb(true);
        cache_ = MemoryPreferenceStore();
        std::string ignored;
        Read again = openConnection(true, ignored);
        if (again == Read::Ok) again = check(ignored);
        if (again == Read::Ok) again = load(ignored);
        if (again == Read::Ok) return again;
        closeDb(true);
        cache_ = MemoryPreferenceStore();
    }
    return r;
}

SqlitePreferenceStore::Read SqlitePreferenceStore::openConnection(bool immutable, std::string& error) {
    sqlite3* raw = nullptr;
    const int rc = immutable ? sqlite3_open_v2(immutableUri(file_).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                               nullptr)
                             : sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a connection even when the open fails. It is taken over before the
    // check so that it gets closed, and it carries the error message; raw is null only when there
    // was no memory for it.
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        std::error_code ec;
        // A file that exists but will not open may still be readable as immutable, so it is told
        // apart from one that could not be made at all.
        return fs::exists(file_, ec) ? Read::Unreadable : Read::CannotCreate;
    }
    sqlite3_busy_timeout(db_.get(), kOpenWaitMs);
    return Read::Ok;
}

SqlitePreferenceStore::Read SqlitePreferenceStore::check(std::string& error) {
    // Nothing is written until the file is known to be sound.
    const int code = quickCheck(db_.get(), error);
    if (code == SQLITE_OK) return Read::Ok;
    // Damage is tested first, since it is the one answer that leads to the file being moved. A
    // code that fits neither group counts as Unreadable, which leaves the file in place.
    return damaging(code) ? Read::Damaged : busy(code) ? Read::Busy : Read::Unreadable;
}

// Fills cache_ row by row, so after any result but Ok it may hold part of the keys, and callers
// replace it.
SqlitePreferenceStore::Read SqlitePreferenceStore::load(std::string& error) {
    auto failure = [&] {
        error = sqlite3_errmsg(db_.get());
        const int code = sqlite3_errcode(db_.get());
        // A prefs table of another shape is not a store of ours: as good as damaged.
        if (damaging(code) || primary(code) == SQLITE_ERROR) return Read::Damaged;
        return busy(code) ? Read::Busy : Read::Unreadable;
    };
    // A new file has no table yet; one of ours always has it.
    SqliteStmt exists =
        prepareStatement(db_.get(), "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (!exists || sqlite3_step(exists.get()) != SQLITE_ROW) return failure();
    if (sqlite3_column_int(exists.get(), 0) == 0) return Read::Ok;
    // The count was stepped to its row but not to its end; finalizing it ends that read before the
    // next statement starts.
    exists.reset();
    SqliteStmt st = prepareStatement(db_.get(), "SELECT key, type, value FROM prefs");
    if (!st) return failure();
    sqlite3_stmt* raw = st.get();
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const std::string key = columnText(raw, 0, "NULL");
        if (columnText(raw, 1, "NULL") == "int") {
            int v = 0;
            // An int that cannot be read is skipped while the loop goes on, so one bad value does
            // not cost the other keys.
            if (storedInt(key, columnText(raw, 2, "NULL"), v)) cache_.setInt(key, v);
        } else {
            cache_.setString(key, columnText(raw, 2, "NULL"));
        }
    }
    if (rc != SQLITE_DONE) return failure();
    return Read::Ok;
}

bool SqlitePreferenceStore::exec(const char* sql, std::string& error) {
    char* msg = nullptr;
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    error = msg ? msg : sqlite3_errmsg(db_.get());
    // The message was allocated by SQLite and must be released by it; a null pointer is accepted.
    sqlite3_free(msg);
    return false;
}

// Makes the file ready for saving and reports how far that got. It runs at open, and again from
// save() as long as upsert_ has not been prepared.
SqlitePreferenceStore::Write SqlitePreferenceStore::prepareWrites(std::string& error) {
    // Answers for a connection opened read-only, before any statement that would try to change the
    // file.
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
        error = "the file is read-only";
        return Write::ReadOnly;
    }
    auto failure = [&] {
        const int code = sqlite3_errcode(db_.get());
        return refusesWrites(code) ? Write::ReadOnly : busy(code) ? Write::Locked : Write::Later;
    };
    // synchronous=NORMAL with WAL: a commit survives a kill of the game without waiting on the disk.
    if (!exec("PRAGMA journal_mode=WAL", error) || !exec("PRAGMA synchronous=NORMAL", error) || !exec(kSchema, error))
        return failure();
    keepJournalSmallWhereCopied(db_.get());
    // Can only be prepared once kSchema has run, because the statement names the prefs table. It
    // stays prepared even when the probe below meets a lock, so the next save() goes straight to
    // writePending().
    if (!upsert_) {
        upsert_ = prepareStatement(db_.get(), kUpsert);
        if (!upsert_) {
            error = sqlite3_errmsg(db_.get());
            return failure();
        }
    }
    // A write that is rolled back: a folder that refuses the journal, or a lock, shows now.
    if (!exec("BEGIN IMMEDIATE", error)) return failure();
    const bool wrote = exec("CREATE TABLE cardova_write_probe(x)", error);
    // The result is worked out before the ROLLBACK, whose own outcome would replace the error code
    // that failure() reads.
    const Write result = wrote ? Write::Ok : failure();
    std::string ignored;
    exec("ROLLBACK", ignored);
    return result;
}

// A read-only outcome closes the connection but keeps cache_, so the values read stay available.
// Locked and Later keep it open for another try at each save.
void SqlitePreferenceStore::settleWriting() {
    std::string error;
    const Write w = prepareWrites(error);
    switch (w) {
        case Write::Ok: state_ = State::Saving; break;
        case Write::ReadOnly:
            closeDb(true);
            state_ = State::ReadOnly;
            Log::error("preference store ", file_.string(), " can be read but not written (", error, "); ", kMemoryOnly);
            break;
        case Write::Locked:
        case Write::Later:
            state_ = State::Waiting;
            // The fault is logged here, so save() stays quiet about it until a save has worked.
            waitingSaid_ = true;
            Log::error("preference store ", file_.string(),
                       w == Write::Locked ? " is locked by another program (" : " cannot be written just now (", error,
                       "); progress is kept in memory and saved once it can be");
            break;
    }
    // From here on a lock makes a call fail at once, so a commit does not hold up its frame. The
    // connection is gone when the file turned out to be read-only.
    if (db_) sqlite3_busy_timeout(db_.get(), 0);
}

// Checks only the prefs table and loads it again into an empty cache_, since the earlier attempt
// may have stopped before or during the load. Nullopt means no key can be relied on, and then none
// is carried over.
std::optional<MemoryPreferenceStore> SqlitePreferenceStore::rescueKeys() {
    if (!db_) return std::nullopt;
    std::string error;
    if (quickCheck(db_.get(), error, "prefs") != SQLITE_OK) return std::nullopt;
    cache_ = MemoryPreferenceStore();
    if (load(error) != Read::Ok) return std::nullopt;
    return std::move(cache_);
}

// Uses the ordinary setters, so the keys land in cache_ and, if the new store is persistent, in
// pending_ for the save below. When startAfresh() ended in memory, they can still be read during
// this run.
void SqlitePreferenceStore::carryOver(const MemoryPreferenceStore& keys) {
    for (const auto& [key, value] : keys.values()) {
        if (const int* number = std::get_if<int>(&value))
            setInt(key, *number);
        else
            setString(key, std::get<std::string>(value));
    }
    save();
    Log::error("preference store ", file_.string(), ": the damage lay outside the saved keys; all ",
               keys.values().size(), " of them were carried into the new store");
}

void SqlitePreferenceStore::startAfresh(const std::string& why) {
    // Closes without a checkpoint, so the damaged file is moved with its contents unchanged by the
    // close.
    closeDb(true);
    cache_ = MemoryPreferenceStore();
    const fs::path aside = damagedName(file_);
    if (!moveStoreFile(file_, aside)) {
        keepInMemory();
        Log::error("preference store ", file_.string(), " cannot be read (", why, ") and cannot be moved to ",
                   aside.string(), "; it is left untouched and ", kMemoryOnly);
        return;
    }
    Log::error("preference store ", file_.string(), " cannot be read (", why, "); it was moved to ", aside.string(),
               " and a new store was started in ", file_.string());
    movedAside_ = aside;
    std::string again;
    // The path is free after the move, so this normally creates an empty file. load() finds no
    // prefs table there and returns Ok, and settleWriting() then adds the table.
    if (openAndRead(again) != Read::Ok) {
        keepInMemory();
        Log::error("new preference store ", file_.string(), " cannot be created (", again, "); ", kMemoryOnly);
        return;
    }
    settleWriting();
}

bool SqlitePreferenceStore::writePending(std::string& error) {
    // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows before any row
    // is written and not halfway through.
    if (!exec("BEGIN IMMEDIATE", error)) return false;
    sqlite3_stmt* st = upsert_.get();
    for (const auto& [key, value] : pending_) {
        sqlite3_reset(st);
        // SQLITE_STATIC means SQLite does not copy the text. That holds because pending_ is not
        // changed during the loop and the bindings are cleared before the next entry.
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_text(st, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int(st, 3, *number);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(st, 2, "string", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        const bool done = sqlite3_step(st) == SQLITE_DONE;
        // Copied out before the reset and the ROLLBACK, after which the connection may report
        // something else.
        if (!done) error = sqlite3_errmsg(db_.get());
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (!done) {
            std::string ignored;
            exec("ROLLBACK", ignored);
            return false;
        }
    }
    for (auto& [name, slot] : slots_)
        if (!writeRecords(*slot, error)) {
            std::string ignored;
            exec("ROLLBACK", ignored);
            return false;
        }
    if (exec("COMMIT", error)) return true;
    // A COMMIT that fails can leave the transaction open, and the next BEGIN would then fail;
    // rolling back ends it. pending_ still holds the changes for another try.
    std::string ignored;
    exec("ROLLBACK", ignored);
    return false;
}

void SqlitePreferenceStore::commit() {
    // Runs ahead of the state check, so records added by the hooks are part of this commit in a
    // saving run and in a memory-only one.
    runBeforeCommit();
    if (!persistent() || !db_) {
        // This run is kept in memory: the records stay readable, nothing more is to be done.
        for (auto& [name, table] : tables_) table->markSaved();
        return;
    }
    save();
}

void SqlitePreferenceStore::save() {
    if ((pending_.empty() && !recordsWaiting()) || !persistent() || !db_) return;
    std::string error;
    bool saved = false;
    if (upsert_ || prepareWrites(error) == Write::Ok) {
        // With one faulty table, the first try fails and marks it to be moved aside, the second
        // fails and marks it memory-only, and the third skips it and saves the keys. A fault of
        // the whole store, such as a full disk, marks no table, so recordTableFailed() returns
        // false and there is no second try.
        saved = writePending(error);
        // A record table that fails is moved aside and then, if need be, left
        // in memory: the keys are saved either way.
        for (int again = 0; !saved && again < 2 && recordTableFailed(); ++again) saved = writePending(error);
    }
    if (!saved) {
        if (!waitingSaid_)
            Log::error("preference store ", file_.string(), " cannot be saved to just now (", error,
                       "); progress is kept in memory and saved once it can be");
        waitingSaid_ = true;
        state_ = State::Waiting;
        return;
    }
    // Reached only after a successful COMMIT. The records are marked as saved before
    // forgetSavedRecords(), which lets go of saved records only.
    pending_.clear();
    ++saves_;
    for (auto& [name, table] : tables_) table->markSaved();
    forgetSavedRecords();
    if (state_ == State::Waiting) Log::info("preference store ", file_.string(), " is saved to again");
    state_ = State::Saving;
    waitingSaid_ = false;
}

void SqlitePreferenceStore::gather(const std::string& key, MemoryPreferenceStore::Value value) {
    // A key set several times in a frame keeps just its last value and costs one write. A run that
    // cannot save gathers nothing, so unsaved() stays at 0.
    if (persistent()) pending_.insert_or_assign(key, std::move(value));
}

void SqlitePreferenceStore::setInt(const std::string& key, int value) {
    cache_.setInt(key, value);
    gather(key, value);
}

void SqlitePreferenceStore::setString(const std::string& key, const std::string& value) {
    cache_.setString(key, value);
    gather(key, value);
}

fs::path defaultDataDirectory() {
    char* raw = SDL_GetPrefPath("Cardova", "Cardova");
    if (!raw) {
        Log::error("no user data folder (", SDL_GetError(), "); saving under ./cardova-data");
        return fs::current_path() / "cardova-data";
    }
    // Copies the text, so SDL's buffer can be released right after.
    fs::path out(raw);
    SDL_free(raw);
    return out;
}

fs::path storeFileIn(const fs::path& dir) { return dir / "cardova.db"; }

fs::path defaultStoreFile() { return storeFileIn(defaultDataDirectory()); }

}  // namespace platform
