#pragma once

namespace platform {

enum class KeyCode { Escape };

// Key state as the front end reports it. Escape is the phone's back key.
namespace Input {
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
void setKey(KeyCode key, bool held);
// Called by the loop after each frame, so GetKeyDown reports a press once.
void endFrame();
void reset();
}  // namespace Input

}  // namespace platform
