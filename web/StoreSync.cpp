#include "web/StoreSync.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <system_error>

// One sync at a time; a change while one runs is synced when it ends. A sync
// that fails (storage full) says so once on the page, and the game plays on.
EM_JS(void, js_sync_folder, (), {
    var s = Module.cardovaSync || (Module.cardovaSync = {running: false, again: false});
    if (!Module.cardovaStorageOk) return;
    if (s.running) { s.again = true; return; }
    s.running = true;
    FS.syncfs(false, function (err) {
        s.running = false;
        if (err) Module.cardovaStorageFailed('full');
        else if (s.again) { s.again = false; _cardova_sync_again(); }
    });
});

namespace cardova::web {
StoreSync::StoreSync(std::filesystem::path folder) : folder_(std::move(folder)), last_(signature()) {}

std::string StoreSync::signature() const {
    std::string sig;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        struct stat st {};
        if (::stat(entry.path().c_str(), &st) != 0) continue;
        sig += entry.path().filename().string() + ':' + std::to_string(st.st_size) + ':' +
               std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec) + ';';
    }
    return sig;
}

void StoreSync::afterFrame() {
    std::string now = signature();
    if (now == last_) return;
    last_ = std::move(now);
    ++syncs_;
    js_sync_folder();
}

}  // namespace cardova::web

extern "C" EMSCRIPTEN_KEEPALIVE void cardova_sync_again() { js_sync_folder(); }
