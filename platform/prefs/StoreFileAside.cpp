/*
 * Sets a store file aside: one function picks an unused name beside it, stamped with the UTC time,
 * and the other renames the file and then the journal companions it finds.
 */
#include "platform/prefs/StoreFileAside.h"

#include <ctime>
#include <string>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

fs::path damagedName(const fs::path& file) {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    // The first try has no counter; a second damaged file within the same second gets "-1", the
    // next "-2".
    for (int n = 0;; ++n) {
        fs::path candidate = file;
        candidate += ".damaged-" + std::string(stamp) + (n ? "-" + std::to_string(n) : "");
        std::error_code ec;
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

bool moveStoreFile(const fs::path& file, const fs::path& to) {
    std::error_code ec;
    fs::rename(file, to, ec);
    if (ec) return false;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file;
        side += suffix;
        // An absent companion is skipped rather than counted as a failure.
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

}  // namespace platform
