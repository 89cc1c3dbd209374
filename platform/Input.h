#pragma once
#include "platform/Event.h"

namespace platform {

enum class KeyCode { Escape };

// Key state as the front end reports it. Escape is the phone's back key.
namespace Input {
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
void setKey(KeyCode key, bool held);
// Raised when a key goes down (not while it is held). Code that would look at
// GetKey every frame listens here instead, so an idle loop can sleep. A
// handler that throws is logged; the key still counts as held.
Event<KeyCode>& keyPressed();
// Called by the loop after each frame, so GetKeyDown reports a press once.
void endFrame();
void reset();
}  // namespace Input

}  // namespace platform
