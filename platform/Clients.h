#pragma once
#include "platform/Services.h"

namespace platform {

// The running engine's clients, in the engine's static style. A client the
// program did not install is a harmless stand-in made on first use: a web
// client with no network, remote settings with no source, a probe that reads
// connected, and the test fakes of the advert network, the games service and
// the share chooser.
WebClient& web();
RemoteConfig& remoteConfig();
ConnectivityProbe& connectivity();
AdvertClient& adverts();
GamesService& gamesService();
ShareChooser& shareChooser();

}  // namespace platform
