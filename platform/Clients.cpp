/*
 * Hands out the platform clients held in the running engine's service slots, filling an empty slot
 * on first use.
 */
#include "platform/Clients.h"

#include "platform/Engine.h"
#include "platform/ads/FakeAdvertClient.h"
#include "platform/games/FakeGamesService.h"
#include "platform/remote/FakeRemoteConfig.h"
#include "platform/share/FakeShareChooser.h"
#include "platform/web/OfflineWebClient.h"

namespace platform {
namespace {

// The slot owns the fallback once it is made, so later calls return the same object. Install a
// real client before the first call to its accessor; otherwise early callers will already have
// worked with the fallback.
template <class Fallback, class T>
T& installed(std::unique_ptr<T>& slot) {
    if (!slot) slot = std::make_unique<Fallback>();
    return *slot;
}

}  // namespace

WebClient& web() { return installed<OfflineWebClient>(Engine::get().services().web); }
RemoteConfig& remoteConfig() { return installed<FakeRemoteConfig>(Engine::get().services().remoteConfig); }
ConnectivityProbe& connectivity() { return installed<FakeConnectivityProbe>(Engine::get().services().connectivity); }
AdvertClient& adverts() { return installed<FakeAdvertClient>(Engine::get().services().adverts); }
GamesService& gamesService() { return installed<FakeGamesService>(Engine::get().services().games); }
ShareChooser& shareChooser() { return installed<FakeShareChooser>(Engine::get().services().share); }
CardDecks& cardDecks() { return installed<NoCardDecks>(Engine::get().services().cardDecks); }

}  // namespace platform
