/*
 * Raises the result at most once per fetch: open_ turns a second finish(), posted or called, into
 * nothing.
 */
#include "platform/remote/FakeRemoteConfig.h"

#include "platform/Engine.h"

namespace platform {

void FakeRemoteConfig::fetch() {
    ++fetches;
    open_ = true;
    if (!holdFetch) Engine::get().mainThread().post([this] { finish(); });
}

void FakeRemoteConfig::finish() {
    if (!open_) return;
    open_ = false;
    fetchCompleted.raise(result);
}

}  // namespace platform
