#pragma once
#include "app/Options.h"
#include "platform/Services.h"

namespace cardova::app {

// Installs the desktop stand-ins for the phone's clients, as the deployment
// settings in `services` describe them: web requests and the probe over
// libcurl, the remote settings, the local advert network, the local games
// service (its leaderboard in the data folder) and the share chooser.
void installDesktopClients(platform::Services& services, const Options& options);

// The six remote settings and their types.
platform::RemoteSchema remoteSettingsSchema();

}  // namespace cardova::app
