/*
 * Hands a link to SDL_OpenURL; a failure is logged and not reported to the caller.
 */
#include "app/SdlLinkOpener.h"

#include <SDL.h>

#include "platform/Log.h"

namespace cardova::app {

void SdlLinkOpener::open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) platform::Log::warning("cannot open ", url, ": ", SDL_GetError());
}

}  // namespace cardova::app
