#pragma once
#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "platform/Services.h"
#include "platform/overlay/OverlayStyle.h"

namespace cardova::app {

// What a program brings to the phone's clients: its way to the web, the
// system clipboard, and the folder a relative remote settings path is read
// from. A share chooser of its own is optional: the overlay chooser otherwise.
struct ClientParts {
    std::unique_ptr<platform::WebClient> web;
    std::unique_ptr<platform::Clipboard> clipboard;
    std::unique_ptr<platform::ShareChooser> share;
    std::filesystem::path programFolder;
};

// Installs the game's stand-ins for the phone's clients, as the deployment
// settings in `services` describe them: the remote settings and the probe
// over parts.web, the local advert network, the local games service (its
// leaderboard in the data folder) and the share chooser. Shared by the
// desktop and the browser programs.
void installGameClients(platform::Services& services, const Options& options, ClientParts parts);

// The look of the platform's overlays (adverts, chooser, leaderboard).
platform::OverlayStyle overlayStyle();

// The six remote settings and their types.
platform::RemoteSchema remoteSettingsSchema();

}  // namespace cardova::app
