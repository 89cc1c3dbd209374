#pragma once
#include "platform/Services.h"

namespace platform {

// The running engine's clients, in the engine's static style. A client the
// program did not install is a harmless stand-in made on first use: a web
// client with no network, and the test fakes: remote settings that hold
// nothing and end each fetch on the next frame, a probe that reads connected,
// the advert network, the games service and the share chooser.
WebClient& web();
RemoteConfig& remoteConfig();
ConnectivityProbe& connectivity();
AdvertClient& adverts();
GamesService& gamesService();
ShareChooser& shareChooser();
CardDecks& cardDecks();

}  // namespace platform
