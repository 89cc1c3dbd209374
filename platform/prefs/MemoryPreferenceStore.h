/*
 * Keeps preferences in one ordered map of int-or-string variants, where a write is seen by the
 * next read.
 */
#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/prefs/PreferenceStore.h"

namespace platform {

// Values held in memory: the test store, and the cache in front of the file store.
class MemoryPreferenceStore : public PreferenceStore {
public:
    using Value = std::variant<int, std::string>;
    int getInt(const std::string& key, int defaultValue = 0) const override;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const override;
    // Replaces the value together with its type: after setInt, a setString on the same key makes
    // getInt return its default.
    void setInt(const std::string& key, int value) override { values_[key] = value; }
    void setString(const std::string& key, const std::string& value) override { values_[key] = value; }
    bool hasKey(const std::string& key) const override { return values_.count(key) != 0; }
    Kind kindOf(const std::string& key) const override;
    // A view of the live map, not a copy: later writes show through it.
    const std::map<std::string, Value, std::less<>>& values() const { return values_; }

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
