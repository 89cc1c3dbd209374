/*
 * Builds the no-internet popup on the shared small-popup layout, which already supplies the title
 * and message, so only the InGamePopup script and the OK button are added here.
 */
#include "content/NoInternetContent.h"

#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "content/UiBits.h"
#include "screens/InGamePopup.h"
#include "screens/SubScreenPopup.h"

namespace cardova::content {

namespace L = layout::popups::small;

NoInternetParts addNoInternetPopup(MenuParts& menu) {
    NoInternetParts parts;
    popup::Frame f = popup::small(*menu.popups, "NoInternetPopup", "NO INTERNET",
                                  "Check your connection and try again.");
    parts.root = f.root.ref();
    auto& popup = f.root.add<InGamePopup>();
    popup.tweenParent = f.content.ref();
    // The OK click and the hub link below both go through this ref, so it is set first.
    parts.popup = popup.ref<InGamePopup>();

    platform::Button& ok = ui::button("OkButton", f.content, "green", "OK", {0, L::buttonY}, L::buttonSize);
    platform::bindClick(ok, parts.popup, &InGamePopup::onOkayClick);
    parts.okButton = ok.ref<platform::Button>();

    linkIntoHub(menu, &SubScreenPopup::inGamepopup, parts.popup);
    return parts;
}

}  // namespace cardova::content
