/*
 * Hands the text to SDL's clipboard and turns a nonzero result into false plus a logged warning.
 */
#include "platform/share/SdlClipboard.h"

#include <SDL.h>

#include "platform/Log.h"

namespace platform {

bool SdlClipboard::setText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::warning("clipboard: ", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
