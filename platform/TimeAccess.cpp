/*
 * Answers the static clock queries from the engine's frame clock, read afresh on each call.
 */
#include "platform/Engine.h"
#include "platform/Time.h"

namespace platform {
float Time::deltaTime() { return Engine::get().clock().delta(); }
double Time::time() { return Engine::get().clock().now(); }
std::int64_t Time::frameCount() { return Engine::get().clock().frame(); }
}  // namespace platform
