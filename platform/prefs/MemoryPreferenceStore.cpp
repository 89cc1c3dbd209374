/*
 * Reads typed values from the map by asking the variant for the wanted type. A missing key and a
 * key of the other type both end in the caller's default; kindOf tells the two apart.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

namespace platform {

int MemoryPreferenceStore::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null for the other type, where std::get would throw.
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

std::string MemoryPreferenceStore::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

PreferenceStore::Kind MemoryPreferenceStore::kindOf(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return Kind::Absent;
    return std::holds_alternative<int>(it->second) ? Kind::Int : Kind::String;
}

}  // namespace platform
