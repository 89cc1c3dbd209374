/*
 * Keeps two flags per key: held follows setKey, while down is set by a fresh press and stays until
 * endFrame or reset, even if the key is let go sooner.
 */
#include "platform/Input.h"

#include <array>

#include "platform/Engine.h"

namespace platform::Input {
namespace {
// Must cover each KeyCode, whose value is used as an unchecked index.
constexpr std::size_t kKeys = 1;
std::array<bool, kKeys> held{};
std::array<bool, kKeys> down{};
std::size_t index(KeyCode k) { return static_cast<std::size_t>(k); }
}  // namespace

bool GetKey(KeyCode key) { return held[index(key)]; }
bool GetKeyDown(KeyCode key) { return down[index(key)]; }
Event<KeyCode>& keyPressed() {
    static Event<KeyCode> event;
    return event;
}

void setKey(KeyCode key, bool on) {
    const bool pressed = on && !held[index(key)];
    if (pressed) down[index(key)] = true;
    held[index(key)] = on;
    // Raised after both flags are set, so a handler sees the key as held.
    if (pressed) Engine::guard("a key handler", [&] { keyPressed().raise(key); });
}
void endFrame() { down.fill(false); }
void reset() {
    held.fill(false);
    down.fill(false);
}

}  // namespace platform::Input
