// The record tables of the SQLite store: read at first ask, checked against
// their columns, written inside the store's commit.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

#include "platform/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace platform {

namespace {

// Table and column names are pasted into SQL text, because SQLite can bind values but not names. A
// name with a space or a quote is refused, and so is an empty one. The ranges are spelled out so
// that the answer does not depend on the locale, as isalnum would.
bool plainName(const std::string& n) {
    return !n.empty() && std::all_of(n.begin(), n.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// These words are used both to create a table and to compare it with its layout on reading.
// Changing one would make tables already in files look like another shape, and they would be moved
// aside.
const char* sqlType(RecordColumn::Type t) {
    switch (t) {
        case RecordColumn::Type::Integer: return "INTEGER";
        case RecordColumn::Type::Real: return "REAL";
        case RecordColumn::Type::Text: return "TEXT";
    }
    return "TEXT";
}

// A cell as its column wants it; false for a value of another kind.
bool cellOf(sqlite3_stmt* st, int col, RecordColumn::Type type, RecordValue& out) {
    // Asked before any value is fetched, since SQLite leaves the type undefined once a fetch has
    // converted the value. SQLite lets a column hold values of other types than the declared one,
    // which is why each cell is checked.
    const int kind = sqlite3_column_type(st, col);
    if (kind == SQLITE_NULL) {
        out = std::monostate{};
        return true;
    }
    switch (type) {
        case RecordColumn::Type::Integer:
            if (kind != SQLITE_INTEGER) return false;
            out = static_cast<std::int64_t>(sqlite3_column_int64(st, col));
            return true;
        case RecordColumn::Type::Real:
            // A whole number is a valid real and is read as a double, so 3 becomes 3.0. The other
            // two kinds accept only their own type.
            if (kind != SQLITE_FLOAT && kind != SQLITE_INTEGER) return false;
            out = sqlite3_column_double(st, col);
            return true;
        case RecordColumn::Type::Text:
            if (kind != SQLITE_TEXT) return false;
            out = columnText(st, col);
            return true;
    }
    return false;
}

// Text is bound without a copy, so the value must stay unchanged until the statement has been
// stepped; writeRecords() clears the bindings right after each step.
void bindCell(sqlite3_stmt* st, int index, const RecordValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v))
        sqlite3_bind_int64(st, index, *i);
    else if (const auto* d = std::get_if<double>(&v))
        sqlite3_bind_double(st, index, *d);
    else if (const auto* t = std::get_if<std::string>(&v))
        sqlite3_bind_text(st, index, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
    else
        sqlite3_bind_null(st, index);
}

}  // namespace

// Clearing ready makes the next write prepare its statements anew. The marks for moving aside and
// for memory only are left alone, as they describe the table and not the connection.
void SqlitePreferenceStore::closeRecordStatements() {
    for (auto& [name, slot] : slots_) {
        slot->put.reset();
        slot->trim.reset();
        slot->ready = false;
    }
}

// Replaces any slot already held under this name, so its failure count and marks start over.
void SqlitePreferenceStore::attachRecords(RecordTable& table) {
    auto& slot = slots_[table.layout().name];
    slot = std::make_unique<RecordSlot>();
    slot->table = &table;
    bool plain = plainName(table.layout().name);
    // A column called id is refused because each table gets its own id column as the primary key.
    for (const RecordColumn& c : table.layout().columns) plain = plain && plainName(c.name) && c.name != "id";
    if (!plain) {
        slot->usable = false;
        Log::error("record table ", table.layout().name, " has a name SQL cannot take; its records stay in memory");
        return;
    }
    // An open connection means the store saves now or later, and the table can return to the file
    // for older records. Without one, a read-only store reads the file once, and a memory-only
    // store leaves the table as it is.
    if (db_) {
        readRecords(*slot, persistent());
    } else if (state_ == State::ReadOnly) {
        // The file is read as it stands, as the keys were; nothing is written to it.
        std::string error;
        if (openConnection(true, error) == Read::Ok) readRecords(*slot, false);
        // The connection is closed again, so nothing can be fetched later; this is why the read
        // above passes false and loads all kept records into memory.
        closeDb(true);
    }
}

// Hands over records only after the last row has passed its checks. On any fault the table
// receives nothing, so it never starts with part of a history.
void SqlitePreferenceStore::readRecords(RecordSlot& slot, bool fileKeepsThem) {
    const RecordTableLayout& layout = slot.table->layout();
    auto damaged = [&](const std::string& why) {
        // Also runs for faults found by comparing, such as a wrong column, where the last SQLite
        // call succeeded and the code is therefore not a lock.
        const int code = sqlite3_errcode(db_.get()) & 0xff;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
            // Not damage: another program holds the file. Its records stay as they are,
            // and this run's are not mixed in with ids that may already be taken.
            slot.memoryOnly = true;
            Log::error("record table ", layout.name, " in ", file_.string(), " cannot be read just now (", why,
                       "); this run keeps its records in memory only");
            return;
        }
        slot.moveAside = true;
        Log::error("record table ", layout.name, " in ", file_.string(), " is damaged (", why,
                   "); it is moved aside with the next save and a new one is started; the saved keys are untouched");
    };
    // The shape first: the columns in order, each of its kind.
    const std::string info = "PRAGMA table_info(" + layout.name + ")";
    // For a table that does not exist this gives no rows and no error, which is how a table not
    // yet made is recognized below. Result columns 1 and 2 are the name and the declared type.
    SqliteStmt shape = prepareStatement(db_.get(), info.c_str());
    if (!shape) {
        damaged(sqlite3_errmsg(db_.get()));
        return;
    }
    sqlite3_stmt* raw = shape.get();
    std::vector<std::pair<std::string, std::string>> found;
    int rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) found.emplace_back(columnText(raw, 1), columnText(raw, 2));
    if (rc != SQLITE_DONE) {
        damaged(sqlite3_errmsg(db_.get()));
        return;
    }
    // The reader stays in the table after this function returns. It refers to the store and to the
    // table's own layout, not to locals, so the store must be alive whenever the reader is called.
    auto fromFile = [&](const std::vector<std::int64_t>& ids, std::vector<Record> newest) {
        slot.table->loadFromFile(ids, std::move(newest),
                                 [this, &layout](std::int64_t from, std::int64_t before,
                                                 const std::function<void(const Record&)>& visit) {
                                     return readOlder(layout, from, before, visit);
                                 });
    };
    if (found.empty()) {  // not made yet
        // The reader is installed even with nothing to read yet, so that records saved later can
        // leave memory and still be found.
        if (fileKeepsThem) fromFile({}, {});
        return;
    }
    // The count is compared first, and && stops there, so found[0] and found[i + 1] exist whenever
    // they are looked at. A layout with two columns needs exactly three here: id, then the two in
    // order.
    bool same = found.size() == layout.columns.size() + 1 && found[0] == std::make_pair(std::string("id"), std::string("INTEGER"));
    for (std::size_t i = 0; same && i < layout.columns.size(); ++i)
        same = found[i + 1].first == layout.columns[i].name && found[i + 1].second == sqlType(layout.columns[i].type);
    if (!same) {
        damaged("its columns are not the ones this game keeps");
        return;
    }
    std::string sql = "SELECT id";
    for (const RecordColumn& c : layout.columns) sql += ", " + c.name;
    // Descending order makes the LIMIT keep the newest. With a cap of 100 and ids 1 to 130 in the
    // file, it reads 130 down to 31; rows 1 to 30 stay in the file until the trim of the next
    // write.
    sql += " FROM " + layout.name + " ORDER BY id DESC";
    if (layout.cap > 0) sql += " LIMIT " + std::to_string(layout.cap);
    SqliteStmt rows = prepareStatement(db_.get(), sql.c_str());
    if (!rows) {
        damaged(sqlite3_errmsg(db_.get()));
        return;
    }
    raw = rows.get();
    // Every row is checked; with the file to read them from later, only the newest stay in memory.
    const std::size_t inMemory = fileKeepsThem && layout.inMemory > 0 ? layout.inMemory : SIZE_MAX;
    // ids gets an entry for each row read, records only for the first inMemory of them, which are
    // the newest. With 100 rows and inMemory 50, the table knows 100 ids and holds 50 records.
    std::vector<std::int64_t> ids;
    std::vector<Record> records;
    Record r;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        // The shape check compares names and types but not the primary key. An id column declared
        // INTEGER without being the key could hold NULL or text.
        if (sqlite3_column_type(raw, 0) != SQLITE_INTEGER) {
            damaged("a record without a whole-number id");
            return;
        }
        r.id = sqlite3_column_int64(raw, 0);
        // r is reused, and moving it into records leaves its cells unspecified, so they are sized
        // again for each row. cellOf() then sets each one or the read ends.
        r.cells.resize(layout.columns.size());
        for (std::size_t i = 0; i < layout.columns.size(); ++i)
            if (!cellOf(raw, static_cast<int>(i + 1), layout.columns[i].type, r.cells[i])) {
                damaged("record " + std::to_string(r.id) + " holds a " + layout.columns[i].name + " of the wrong kind");
                return;
            }
        ids.push_back(r.id);
        if (records.size() < inMemory) records.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE) {
        damaged(sqlite3_errmsg(db_.get()));
        return;
    }
    // Newest first: a newest id at the 64-bit limit leaves no id for the next record.
    if (!ids.empty() && ids.front() == std::numeric_limits<std::int64_t>::max()) {
        damaged("its newest id is the last one possible, so no new record can be added");
        return;
    }
    // The queries ran newest first, while load() and loadFromFile() take oldest first.
    std::reverse(ids.begin(), ids.end());
    std::reverse(records.begin(), records.end());
    if (!fileKeepsThem) {
        slot.table->load(std::move(records));
        return;
    }
    fromFile(ids, std::move(records));
}

// The range includes from and leaves out before: 31 and 81 visit records 31 to 80. Rows are handed
// on as they are read, so a false result can follow some visits.
bool SqlitePreferenceStore::readOlder(const RecordTableLayout& layout, std::int64_t from, std::int64_t before,
                                      const std::function<void(const Record&)>& visit) {
    std::string error = "the store is closed";
    if (db_) {
        std::string columns = "id";
        for (const RecordColumn& c : layout.columns) columns += ", " + c.name;
        const std::string sql =
            "SELECT " + columns + " FROM " + layout.name + " WHERE id >= ?1 AND id < ?2 ORDER BY id";
        SqliteStmt rows = prepareStatement(db_.get(), sql.c_str());
        if (rows) {
            sqlite3_stmt* raw = rows.get();
            sqlite3_bind_int64(raw, 1, from);
            sqlite3_bind_int64(raw, 2, before);
            Record r;
            // The same record is filled again for each row, so a visitor that wants to keep one
            // must copy it.
            r.cells.resize(layout.columns.size());
            int rc;
            while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
                r.id = sqlite3_column_int64(raw, 0);
                // Checked when the table was read; a cell another program changed since reads as empty.
                for (std::size_t i = 0; i < layout.columns.size(); ++i)
                    if (!cellOf(raw, static_cast<int>(i + 1), layout.columns[i].type, r.cells[i]))
                        r.cells[i] = std::monostate{};
                visit(r);
            }
            if (rc == SQLITE_DONE) return true;
        }
        // Reached when the statement could not be prepared and when the reading stopped early; a
        // closed store keeps the text set at the start.
        error = sqlite3_errmsg(db_.get());
    }
    Log::error("record table ", layout.name, " in ", file_.string(), ": its older records cannot be read (", error,
               "); only the newest are shown");
    return false;
}

// Only tables whose rows really are in the file may let go of them. A memory-only table is passed
// over, because memory holds the sole copy of its new records.
void SqlitePreferenceStore::forgetSavedRecords() {
    for (auto& [name, slot] : slots_)
        if (slot->usable && slot->ready && !slot->memoryOnly) slot->table->forgetSaved();
}

// Memory-only tables count as well; writeRecords() skips them, and the save that follows marks
// their records as saved.
bool SqlitePreferenceStore::recordsWaiting() const {
    for (const auto& [name, table] : tables_)
        if (!table->unsaved().empty()) return true;
    return false;
}

// Called after the rollback of a failed write. Without a slot marked failedNow it returns false,
// which tells save() that another try would change nothing.
bool SqlitePreferenceStore::recordTableFailed() {
    bool any = false;
    for (auto& [name, slot] : slots_) {
        if (!slot->failedNow) continue;
        slot->failedNow = false;
        any = true;
        // The statements belong to the table that failed, and the next try may rename or drop it,
        // so they are prepared again from scratch.
        slot->put.reset();
        slot->trim.reset();
        slot->ready = false;
        // The count is not reset after a good save. A table that failed once early in the run and
        // again much later therefore goes to memory only at the second fault.
        if (++slot->failures == 1) {
            slot->moveAside = true;
            Log::error("record table ", name, " in ", file_.string(),
                       " cannot be written; it is moved aside and a new one is started");
        } else {
            slot->memoryOnly = true;
            Log::error("record table ", name, " in ", file_.string(),
                       " still cannot be written; this run keeps its records in memory");
        }
    }
    return any;
}

// Builds its SQL from the layout and must run inside the transaction opened by writePending(), so
// that a rollback also undoes the rename, the drop and the new table.
bool SqlitePreferenceStore::prepareRecordTable(RecordSlot& slot, std::string& error) {
    const RecordTableLayout& layout = slot.table->layout();
    if (slot.moveAside) {
        // The first free name of the form NAME_damaged_N.
        for (int n = 1;; ++n) {
            const std::string aside = layout.name + "_damaged_" + std::to_string(n);
            SqliteStmt st = prepareStatement(db_.get(), "SELECT count(*) FROM sqlite_master WHERE name = ?1");
            if (!st) return error = sqlite3_errmsg(db_.get()), false;
            sqlite3_stmt* raw = st.get();
            sqlite3_bind_text(raw, 1, aside.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(raw) != SQLITE_ROW) return error = sqlite3_errmsg(db_.get()), false;
            // The name is taken, so the next number is tried: with NAME_damaged_1 and
            // NAME_damaged_2 present, the table becomes NAME_damaged_3.
            if (sqlite3_column_int(raw, 0) != 0) continue;
            // The query must be finished first, as a statement still reading on this connection
            // can make the ALTER or DROP fail with a lock error.
            st.reset();
            const std::string rename = "ALTER TABLE " + layout.name + " RENAME TO " + aside;
            // A table too broken to rename is dropped instead, so the new one can start.
            if (!exec(rename.c_str(), error)) {
                // IF EXISTS lets this succeed when the rename failed because there is no such
                // table.
                const std::string drop = "DROP TABLE IF EXISTS " + layout.name;
                if (!exec(drop.c_str(), error)) return false;
                Log::error("record table ", layout.name, " could not be renamed and was dropped");
            } else {
                Log::info("record table ", layout.name, " was moved aside to ", aside);
            }
            break;
        }
    }
    // For a table T with an Integer column a and a Text column b this gives T (id INTEGER PRIMARY
    // KEY, a INTEGER, b TEXT), the same order and words that readRecords() expects at the next
    // start.
    std::string create = "CREATE TABLE IF NOT EXISTS " + layout.name + " (id INTEGER PRIMARY KEY";
    for (const RecordColumn& c : layout.columns) create += std::string(", ") + c.name + " " + sqlType(c.type);
    create += ")";
    if (!exec(create.c_str(), error)) return false;
    // OR REPLACE lets one statement add new records and overwrite changed ones under the same id.
    // For T it reads (id, a, b) VALUES (?1, ?2, ?3): parameters count from 1 and the first is the
    // id, so cell i goes to i + 2.
    std::string put = "INSERT OR REPLACE INTO " + layout.name + " (id";
    for (const RecordColumn& c : layout.columns) put += ", " + c.name;
    put += ") VALUES (?1";
    for (std::size_t i = 0; i < layout.columns.size(); ++i) put += ", ?" + std::to_string(i + 2);
    put += ")";
    const std::string trim = "DELETE FROM " + layout.name + " WHERE id < ?1";
    slot.put = prepareStatement(db_.get(), put.c_str());
    slot.trim = prepareStatement(db_.get(), trim.c_str());
    // Both or neither: a single prepared statement is not kept, so a later try starts clean.
    if (!slot.put || !slot.trim) {
        error = sqlite3_errmsg(db_.get());
        slot.put.reset();
        slot.trim.reset();
        return false;
    }
    return true;
}

// Runs inside the caller's transaction and neither commits nor rolls back. A slot with nothing to
// write, or one kept in memory, returns true so that the keys and the other tables go ahead.
bool SqlitePreferenceStore::writeRecords(RecordSlot& slot, std::string& error) {
    if (!slot.usable || slot.memoryOnly || slot.table->unsaved().empty()) return true;
    auto fail = [&] {
        // A full disk or a failing device holds the keys back too; only a fault
        // of the table itself is the table's.
        const int code = sqlite3_errcode(db_.get()) & 0xff;
        const bool storeWide = code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_FULL ||
                               code == SQLITE_IOERR || code == SQLITE_READONLY || code == SQLITE_NOMEM;
        // failedNow is what recordTableFailed() looks for. Leaving it unset for a fault of the
        // whole store keeps a healthy table from being renamed just because the disk was full.
        if (!storeWide) slot.failedNow = true;
        return false;
    };
    // Made ready inside this transaction, so a rename aside and the first records go together.
    if (!slot.ready) {
        if (!prepareRecordTable(slot, error)) return fail();
        slot.ready = true;
        slot.moveAside = false;
    }
    const RecordTable& table = *slot.table;
    sqlite3_stmt* put = slot.put.get();
    for (std::int64_t id : table.unsaved()) {
        const Record* r = table.find(id);
        // An unsaved id whose record is no longer in memory has nothing to write; it is passed
        // over and is not a failure.
        if (!r) continue;
        sqlite3_reset(put);
        // Cleared parameters are NULL, so a record with fewer cells than columns would not pick up
        // values from the one before it.
        sqlite3_clear_bindings(put);
        sqlite3_bind_int64(put, 1, r->id);
        for (std::size_t i = 0; i < r->cells.size(); ++i) bindCell(put, static_cast<int>(i + 2), r->cells[i]);
        const bool done = sqlite3_step(put) == SQLITE_DONE;
        sqlite3_reset(put);
        sqlite3_clear_bindings(put);
        if (!done) {
            error = sqlite3_errmsg(db_.get());
            return fail();
        }
    }
    sqlite3_stmt* trim = slot.trim.get();
    sqlite3_reset(trim);
    // Brings the file in line with the cap after the new rows are in. With a cap of 100 and ids 31
    // to 130 kept, adding 131 makes 32 the oldest, and the delete removes row 31. If no record is
    // kept, the bound is the next id and the table is emptied.
    sqlite3_bind_int64(trim, 1, table.oldestKept());
    const bool done = sqlite3_step(trim) == SQLITE_DONE;
    sqlite3_reset(trim);
    if (!done) {
        error = sqlite3_errmsg(db_.get());
        return fail();
    }
    return true;
}

}  // namespace platform
