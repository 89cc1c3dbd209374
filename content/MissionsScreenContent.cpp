#include "content/MissionsScreenContent.h"

#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "player/MissionsScreen.h"
#include "screens/HomeScreen.h"
#include "screens/SubScreenPopup.h"

namespace cardova::content {

namespace L = layout::popups;

MissionsScreenParts addMissionsScreen(MenuParts& menu) {
    MissionsScreenParts parts;
    popup::Frame frame = popup::frame(*menu.popups, "MissionsScreen", L::panelSize);
    parts.root = frame.root.ref();
    auto& missions = frame.root.add<MissionsScreen>();
    missions.tweenParent = frame.content.ref();
    parts.missions = missions.ref<MissionsScreen>();

    popup::title(frame.content, "MISSIONS", L::title, L::titleSize, 60);
    platform::Button& close = popup::closeButton(frame.content, L::closeButton, L::closeButtonSize);
    platform::bindClick(close, parts.missions, &MissionsScreen::closeScreen);
    parts.closeButton = close.ref<platform::Button>();

    if (auto* hub = menu.services.hub.get()) hub->missionScreen = parts.missions;
    if (auto* home = menu.home.home.get()) home->missionScreen = parts.root;
    return parts;
}

}  // namespace cardova::content
