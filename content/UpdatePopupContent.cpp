/*
 * Builds the popup that offers a new version: a small frame with a script on its root and two
 * buttons bound to that script, then a link from the hub so it can reach the popup.
 */
#include "content/UpdatePopupContent.h"

#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "content/UiBits.h"
#include "screens/PopupScript.h"
#include "screens/SubScreenPopup.h"

namespace cardova::content {

namespace L = layout::popups::small;

UpdatePopupParts addUpdatePopup(MenuParts& menu) {
    UpdatePopupParts parts;
    popup::Frame f =
        popup::small(*menu.popups, "UpdatePopup", "NEW VERSION", "A new version of Cardova is ready in the store.");
    parts.root = f.root.ref();
    auto& popup = f.root.add<PopupScript>();
    // The script sits on the root but is given the content as its tween target.
    popup.parentTween = f.content.ref();
    // Set before the buttons are made, because both bindings take this reference as their target.
    parts.popup = popup.ref<PopupScript>();

    platform::Button& update =
        ui::button("UpdateButton", f.content, "green", "UPDATE", {L::leftX, L::buttonY}, L::buttonSize);
    platform::bindClick(update, parts.popup, &PopupScript::UpdateNow);
    parts.updateButton = update.ref<platform::Button>();
    platform::Button& later =
        ui::button("LaterButton", f.content, "grey", "LATER", {L::rightX, L::buttonY}, L::buttonSize);
    platform::bindClick(later, parts.popup, &PopupScript::closeScreen);
    parts.laterButton = later.ref<platform::Button>();

    // Comes last, so the hub receives a reference to a popup whose buttons are already bound.
    linkIntoHub(menu, &SubScreenPopup::popupScriptRef, parts.popup);
    return parts;
}

}  // namespace cardova::content
