/*
 * Forwards the static PlayerPrefs calls to the engine's current store, and holds the record-table
 * part shared by the stores. Tables are made on first request and kept by name, and their
 * beforeCommit hooks run ahead of a save.
 */
#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"

#include <exception>

#include "platform/Log.h"

namespace platform {

namespace PlayerPrefs {
int GetInt(const std::string& key, int d) { return Engine::get().prefs().getInt(key, d); }
std::string GetString(const std::string& key, const std::string& d) { return Engine::get().prefs().getString(key, d); }
void SetInt(const std::string& key, int v) { Engine::get().prefs().setInt(key, v); }
void SetString(const std::string& key, const std::string& v) { Engine::get().prefs().setString(key, v); }
bool HasKey(const std::string& key) { return Engine::get().prefs().hasKey(key); }
RecordTable& Records(const RecordTableLayout& layout) { return Engine::get().prefs().records(layout); }
}  // namespace PlayerPrefs

RecordTable& PreferenceStore::records(const RecordTableLayout& layout) {
    // Only the name is compared: a later call with a different layout under the same name gets the
    // first table.
    if (auto it = tables_.find(layout.name); it != tables_.end()) return *it->second;
    auto& table = tables_[layout.name];
    table = std::make_unique<RecordTable>(layout);
    attachRecords(*table);
    return *table;
}

void PreferenceStore::runBeforeCommit() {
    for (auto& [name, table] : tables_) {
        if (!table->beforeCommit) continue;
        // Guarded one by one, so a hook that throws is logged and neither stops the other tables'
        // hooks nor the commit that called this.
        try {
            table->beforeCommit();
        } catch (const std::exception& ex) {
            Log::error("records of ", name, " could not be added before the save: ", ex.what());
        } catch (...) {
            Log::error("records of ", name, " could not be added before the save");
        }
    }
}

}  // namespace platform
