/*
 * Remembers one moment across runs and measures the time since. SaveDate writes the local time in
 * packed form and checkDate reads it back, both under the key that Awake sets, so neither may be
 * called before Awake.
 */
#include "rewards/Timer.h"

#include <charconv>

#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"
#include "platform/prefs/PreferenceStore.h"
#include "rewards/PackedDate.h"

namespace cardova {

namespace PP = platform::PlayerPrefs;

platform::Ref<Timer> Timer::instance;

void Timer::Awake() {
    // An object that does not become the instance leaves its key unset.
    if (!platform::takeInstance(instance, *this)) return;
    saveLocation = "lastSaveDate";
}

void Timer::OnDestroy() { platform::dropInstance(instance, *this); }

void Timer::SaveDate() {
    const std::int64_t utc = platform::DateTime::nowUtcTicks();
    const std::int64_t offset = platform::DateTime::utcOffsetSeconds(utc);
    // packLocal takes the same offset off again, so the stored ticks are UTC.
    const std::int64_t local = utc + offset * platform::kTicksPerSecond;
    PP::SetString(saveLocation, std::to_string(packed_date::packLocal(local, offset)));
    platform::Log::info("Zarvik clock saved the local moment ", local);
}

float Timer::checkDate() {
    currentDate = platform::DateTime::nowLocalTicks();
    if (!PP::HasKey(saveLocation)) {
        platform::Log::info("Zarvik clock: no saved moment yet; counting from now");
        return 0.0f;
    }
    const std::string text = PP::GetString(saveLocation);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters also count as unreadable, so a half-numeric text is never used as a
    // date.
    if (ec != std::errc() || end != text.data() + text.size()) {
        platform::Log::error("Zarvik clock: the saved moment \"", text, "\" is not a number; counting from now");
        return 0.0f;
    }
    // Gives local ticks, to match currentDate in the subtraction below.
    const std::int64_t saved = packed_date::unpack(value, platform::DateTime::utcOffsetSeconds);
    platform::Log::info("Zarvik clock: saved moment ", saved);
    const std::int64_t span = currentDate - saved;
    platform::Log::info("Zarvik clock: ", span, " ticks since");
    // Divides as double before narrowing, since float cannot hold large tick counts exactly:
    // 1,205,000,000 ticks give 120.5 seconds.
    return static_cast<float>(static_cast<double>(span) / static_cast<double>(platform::kTicksPerSecond));
}

}  // namespace cardova
