/*
 * Builds the desktop's web client and clipboard, adds the program's folder, and leaves the wiring
 * to installGameClients.
 */
#include "app/DesktopClients.h"

#include <SDL.h>

#include "app/GameClients.h"
#include "platform/share/SdlClipboard.h"
#include "platform/web/CurlWebClient.h"

namespace cardova::app {
namespace {

std::filesystem::path programFolder() {
    char* base = SDL_GetBasePath();
    // Without a base path from SDL the working directory serves instead.
    if (!base) return std::filesystem::current_path();
    std::filesystem::path p(base);
    // SDL leaves this buffer to the caller; the path has copied it by now.
    SDL_free(base);
    return p;
}

}  // namespace

void installDesktopClients(platform::Services& services, const Options& options) {
    ClientParts parts;
    parts.web = std::make_unique<platform::CurlWebClient>();
    parts.clipboard = std::make_unique<platform::SdlClipboard>();
    parts.programFolder = programFolder();
    installGameClients(services, options, std::move(parts));
}

}  // namespace cardova::app
