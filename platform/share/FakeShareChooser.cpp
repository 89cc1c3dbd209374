/*
 * Records every request, even while open, but changes the app's focus only when its open state
 * actually flips.
 */
#include "platform/share/FakeShareChooser.h"

#include "platform/Engine.h"

namespace platform {

void FakeShareChooser::share(const ShareRequest& request) {
    shared.push_back(request);
    if (open_) return;
    open_ = true;
    Engine::get().setFocus(false);
}

void FakeShareChooser::close() {
    if (!open_) return;
    open_ = false;
    Engine::get().setFocus(true);
}

}  // namespace platform
