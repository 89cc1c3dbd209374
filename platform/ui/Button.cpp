/*
 * A press runs the handlers bound when it began, with the button kept alive until the last
 * returns.
 */
#include "platform/ui/Button.h"

#include "platform/Engine.h"

namespace platform {

bool Button::press() {
    if (!canPress()) return false;
    auto keep = shared_from_this();
    const std::size_t n = handlers_.size();
    for (std::size_t i = 0; i < n && i < handlers_.size(); ++i) {
        // Copied, since a handler that binds another can reallocate the vector.
        auto fn = handlers_[i];
        Engine::guard("button press", fn);
    }
    return true;
}

}  // namespace platform
