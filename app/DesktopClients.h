#pragma once
#include "app/GameClients.h"
#include "app/Options.h"
#include "platform/Services.h"

namespace cardova::app {

// The desktop's clients (app/GameClients.h) with web requests and the probe
// over libcurl, the clipboard through SDL, and a relative remote settings path
// taken from the program's folder.
void installDesktopClients(platform::Services& services, const Options& options);

}  // namespace cardova::app
