/*
 * Forwards quit, link and version requests to the running engine, and provides a link opener that
 * records and logs URLs.
 */
#include "platform/Application.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

void LoggingLinkOpener::open(const std::string& url) {
    opened_.push_back(url);
    Log::info("open link: ", url);
}

namespace Application {
void Quit() { Engine::get().requestQuit(); }
// The engine's link opener decides what happens.
void OpenURL(const std::string& url) { Engine::get().links().open(url); }
const std::string& version() { return Engine::get().version(); }
}  // namespace Application

}  // namespace platform
