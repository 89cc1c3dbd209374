/*
 * Fills the service slots for web, remote settings, connectivity, adverts, games and sharing. The
 * program supplies what differs between platforms in ClientParts; the rest is built here from the
 * deployment settings already in the services. One overlay style is made first and handed to
 * adverts, leaderboard and chooser, so they look alike.
 */
#include "app/GameClients.h"

#include "content/Sprites.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/games/LocalGamesService.h"
#include "platform/remote/RemoteSettingsClient.h"
#include "platform/share/OverlayShareChooser.h"
#include "platform/web/ConnectivityProbe.h"

namespace cardova::app {
namespace {

// House adverts: the game's own features.
platform::HouseAdverts houseAdverts() {
    platform::HouseAdverts a;
    a.bannerText = "Free coins every day: open the daily offer!";
    a.fullScreenTitle = "Missions pay coins";
    a.fullScreenText = "Finish the three missions for big rewards";
    a.fullScreenPicture = sprites::cardFace("ACE", "Spades");
    a.videoTitle = "1000 free coins";
    a.videoText = "Watch to the end to collect them";
    a.videoPicture = sprites::coinToken;
    return a;
}

}  // namespace

platform::OverlayStyle overlayStyle() {
    platform::OverlayStyle s;
    s.backdrop = sprites::white;
    s.panel = sprites::panel;
    s.button = sprites::button("green");
    s.closeButton = sprites::button("red");
    s.strip = sprites::hudStrip;
    s.barBack = sprites::barBack;
    s.barFill = sprites::barFill;
    return s;
}

platform::RemoteSchema remoteSettingsSchema() {
    using K = platform::RemoteValueKind;
    // Only EnableAd is declared as a Bool; the ids and Version are text.
    return {{"EnableAd", K::Bool},   {"appID", K::String},    {"BannerID", K::String},
            {"InterID", K::String},  {"RewardID", K::String}, {"Version", K::String}};
}

void installGameClients(platform::Services& services, const Options& options, ClientParts parts) {
    // A reference into services, so the settings must be filled in before this call. It stays good
    // throughout, since only other members of services are replaced below.
    const platform::DeploymentSettings& d = services.settings;
    platform::OverlayStyle style = overlayStyle();
    // parts came by value, so its clients are owned here and can be moved out one by one.
    services.web = std::move(parts.web);
    services.remoteConfig = std::make_unique<platform::RemoteSettingsClient>(d.remoteSettingsSource,
                                                                            remoteSettingsSchema(), parts.programFolder);
    services.connectivity = std::make_unique<platform::WebConnectivityProbe>(d.probeAddress);

    platform::LocalAdSettings ads;
    ads.loadSeconds = static_cast<float>(d.advertLoadSeconds);
    ads.failLoads = d.advertsFail;
    ads.videoSeconds = static_cast<float>(d.rewardedVideoSeconds);
    ads.adverts = houseAdverts();
    ads.style = style;
    // ads is given away here, adverts and style included, and is not used again.
    services.adverts = std::make_unique<platform::LocalAdNetwork>(std::move(ads));

    platform::LocalGamesSettings games;
    // The leaderboard file follows the options' data folder, unlike the remote settings, which get
    // the program's folder.
    games.file = platform::leaderboardFileIn(options.dataFolder());
    games.playerName = d.playerName;
    games.leaderboardId = d.leaderboardId;
    games.signInFails = d.signInFails;
    games.style = style;
    services.games = std::make_unique<platform::LocalGamesService>(std::move(games));

    // The clipboard is moved only when the overlay chooser is built. A program with its own
    // chooser leaves it in parts, and it is released when this function returns.
    services.share = parts.share ? std::move(parts.share)
                                 : std::make_unique<platform::OverlayShareChooser>(std::move(parts.clipboard), style);
}

}  // namespace cardova::app
