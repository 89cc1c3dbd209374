/*
 * Builds the quit confirmation and the button that opens it. ExitScript on the popup's root
 * handles all three clicks: the home screen's button opens the popup, and the two buttons inside
 * it answer yes or cancel. The finished popup is then linked into the hub.
 */
#include "content/ExitPopupContent.h"

#include "content/LayoutMenu.h"
#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "content/UiBits.h"
#include "screens/ExitScript.h"
#include "screens/SubScreenPopup.h"

namespace cardova::content {

namespace L = layout::popups::small;

ExitPopupParts addExitPopup(MenuParts& menu) {
    ExitPopupParts parts;
    popup::Frame f = popup::small(*menu.popups, "ExitPopup", "QUIT?", "Leave Cardova for now?");
    parts.root = f.root.ref();
    auto& exit = f.root.add<ExitScript>();
    exit.tweenParent = f.content.ref();
    parts.exit = exit.ref<ExitScript>();

    platform::Button& yes = ui::button("YesButton", f.content, "red", "QUIT", {L::leftX, L::buttonY}, L::buttonSize);
    platform::bindClick(yes, parts.exit, &ExitScript::onYesClick);
    parts.yesButton = yes.ref<platform::Button>();
    platform::Button& no =
        ui::button("CancelButton", f.content, "green", "STAY", {L::rightX, L::buttonY}, L::buttonSize);
    platform::bindClick(no, parts.exit, &ExitScript::onCancelClick);
    parts.cancelButton = no.ref<platform::Button>();

    // With no home screen the popup is still built and linked, but parts.quitButton stays empty,
    // so callers must allow for that.
    if (platform::GameObject* home = menu.home.root.get()) {
        platform::Button& quit =
            ui::iconButton("QuitButton", *home, "grey", "QUIT", "quit", layout::menu::quitButton,
                           layout::menu::quitButtonSize);
        platform::bindClick(quit, parts.exit, &ExitScript::OpenScreen);
        parts.quitButton = quit.ref<platform::Button>();
    }
    linkIntoHub(menu, &SubScreenPopup::exitScript, parts.exit);
    return parts;
}

}  // namespace cardova::content
