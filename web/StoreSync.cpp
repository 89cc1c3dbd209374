#include "web/StoreSync.h"

#include <emscripten.h>

EM_JS(void, js_save_folder, (), { Module.cardovaSaveFolder(); });
EM_JS(double, js_folder_writes, (), { return Module.cardovaFolderWrites(); });

namespace cardova::web {

bool StoreSync::afterFrame(std::uint64_t storeSaves) {
    const double writes = js_folder_writes();
    const bool stored = storeSaves != saves_;
    // The store's count as well: a commit is copied even if a write went uncounted.
    if (!stored && writes == writes_) return false;
    saves_ = storeSaves;
    writes_ = writes;
    ++syncs_;
    if (!stored) ++othersOnly_;
    const double start = emscripten_get_now();
    js_save_folder();
    lastCopyMs_ = emscripten_get_now() - start;
    return true;
}

}  // namespace cardova::web
