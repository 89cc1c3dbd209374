#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace platform {

namespace PlayerPrefs {
int GetInt(const std::string& key, int d) { return Engine::get().prefs().getInt(key, d); }
std::string GetString(const std::string& key, const std::string& d) { return Engine::get().prefs().getString(key, d); }
void SetInt(const std::string& key, int v) { Engine::get().prefs().setInt(key, v); }
void SetString(const std::string& key, const std::string& v) { Engine::get().prefs().setString(key, v); }
bool HasKey(const std::string& key) { return Engine::get().prefs().hasKey(key); }
}  // namespace PlayerPrefs

}  // namespace platform
