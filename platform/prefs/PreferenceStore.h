#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/prefs/RecordTable.h"

namespace platform {

// The persistent key-value store of the player's numbers. A key holds an int
// or a string; reading a key of the other type gives the default.
class PreferenceStore {
public:
    enum class Kind { Absent, Int, String };

    PreferenceStore() = default;
    PreferenceStore(PreferenceStore&&) = default;
    PreferenceStore& operator=(PreferenceStore&&) = default;
    virtual ~PreferenceStore() = default;
    virtual int getInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual std::string getString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual bool hasKey(const std::string& key) const = 0;
    // An int key reads the same whatever the default; a string key reads the default.
    virtual Kind kindOf(const std::string& key) const {
        if (!hasKey(key)) return Kind::Absent;
        return getInt(key, 0) == getInt(key, 1) ? Kind::Int : Kind::String;
    }
    // Saves the changes made since the last call together, all or none. The
    // engine calls it at the end of every frame; reads see a change at once.
    virtual void commit() {
        runBeforeCommit();
        for (auto& [name, table] : tables_) table->markSaved();
    }

    // How many commits have reached the file since the store opened: a host
    // that copies the file elsewhere (the browser's IndexedDB) copies it when
    // this moves, rather than looking at the file every frame.
    virtual std::uint64_t saves() const { return 0; }

    // A table of records kept beside the keys and saved in the same commit,
    // made (and read from the file) on first ask; later asks give the same one.
    RecordTable& records(const RecordTableLayout& layout);

protected:
    // A file store reads the table's records and makes it ready for writing.
    virtual void attachRecords(RecordTable&) {}
    // Every table's beforeCommit, each guarded: the stores run it first in commit().
    void runBeforeCommit();
    std::map<std::string, std::unique_ptr<RecordTable>, std::less<>> tables_;
};

// Static access for game code, in the engine's style.
namespace PlayerPrefs {
int GetInt(const std::string& key, int defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = "");
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
RecordTable& Records(const RecordTableLayout& layout);
}  // namespace PlayerPrefs

}  // namespace platform
