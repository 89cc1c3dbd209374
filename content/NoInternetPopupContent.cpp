/*
 * Builds a no-internet popup on the plain frame, laying out title, message and OK button itself
 * from the noInternet layout values. An InGamePopup script on the root receives the panel as its
 * tween target and handles the OK click.
 */
#include "content/NoInternetPopupContent.h"

#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "content/UiBits.h"
#include "screens/InGamePopup.h"
#include "screens/SubScreenPopup.h"

namespace cardova::content {

namespace P = layout::popups;
namespace L = layout::popups::noInternet;

NoInternetPopupParts addNoInternetPopup(MenuParts& menu) {
    NoInternetPopupParts parts;
    popup::Frame frame = popup::frame(*menu.popups, "NoInternetPopup", L::panelSize);
    parts.root = frame.root.ref();
    auto& popup = frame.root.add<InGamePopup>();
    popup.tweenParent = frame.content.ref();
    parts.popup = popup.ref<InGamePopup>();

    popup::title(frame.content, "NO INTERNET", L::title, P::titleSize, 60);
    ui::label("NoInternetText", frame.content, "Check your connection and try again.", L::message, L::messageSize, 42);
    platform::Button& ok = ui::button("OkButton", frame.content, "green", "OK", L::okButton, L::okButtonSize);
    platform::bindClick(ok, parts.popup, &InGamePopup::onOkayClick);
    parts.okButton = ok.ref<platform::Button>();

    // Without a hub the popup is still built and returned; only this link is left out.
    if (auto* hub = menu.services.hub.get()) hub->inGamepopup = parts.popup;
    return parts;
}

}  // namespace cardova::content
