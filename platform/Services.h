#pragma once
#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/DeploymentSettings.h"
#include "platform/Random.h"
#include "platform/ads/AdvertClient.h"
#include "platform/audio/AudioDevice.h"
#include "platform/decks/CardDecks.h"
#include "platform/games/GamesService.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/share/ShareChooser.h"
#include "platform/web/ConnectivityProbe.h"
#include "platform/web/WebRequest.h"

namespace platform {

// What the engine is started with: the desktop program installs the real
// services, tests install fakes. Anything left empty gets a harmless default.
struct Services {
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<AudioDevice> audio;
    // The phone's clients (platform/Clients.h reaches them); fakes when empty.
    std::unique_ptr<WebClient> web;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<ConnectivityProbe> connectivity;
    std::unique_ptr<AdvertClient> adverts;
    std::unique_ptr<GamesService> games;
    std::unique_ptr<ShareChooser> share;
    std::unique_ptr<DateTimeSource> dateTime;
    std::unique_ptr<CardDecks> cardDecks;  // none installed: our own cards only
    DeploymentSettings settings;
    std::string version;  // the application's version string; empty: the build's own
};

}  // namespace platform
