#include "web/StoreSync.h"

#include <emscripten.h>

EM_JS(void, js_save_folder, (), { Module.cardovaSaveFolder(); });

namespace cardova::web {

void StoreSync::afterFrame(std::uint64_t saves) {
    if (saves == last_) return;
    last_ = saves;
    ++syncs_;
    js_save_folder();
}

}  // namespace cardova::web
