#include "content/LevelUpScreenContent.h"

#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "player/LevelUpScript.h"
#include "screens/SubScreenPopup.h"

namespace cardova::content {

namespace L = layout::popups;

LevelUpScreenParts addLevelUpScreen(MenuParts& menu) {
    LevelUpScreenParts parts;
    popup::Frame frame = popup::frame(*menu.popups, "LevelUpScreen", L::panelSize);
    parts.root = frame.root.ref();
    auto& level = frame.root.add<LevelUpScript>();
    level.tweenParent = frame.content.ref();
    parts.levelUp = level.ref<LevelUpScript>();

    popup::title(frame.content, "LEVEL UP!", L::title, L::titleSize, 60);
    platform::Button& close = popup::closeButton(frame.content, L::closeButton, L::closeButtonSize);
    platform::bindClick(close, parts.levelUp, &LevelUpScript::closeScreen);
    parts.closeButton = close.ref<platform::Button>();

    if (auto* hub = menu.services.hub.get()) hub->levelupScreen = parts.levelUp;
    return parts;
}

}  // namespace cardova::content
