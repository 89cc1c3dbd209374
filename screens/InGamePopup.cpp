#include "screens/InGamePopup.h"

#include "platform/Log.h"

namespace cardova {

void InGamePopup::showInternetPopup() { OpenScreen(); }

void InGamePopup::OpenScreen() { panel.open(*this, tweenParent.get()); }

void InGamePopup::closeScreen() {
    CloseSteps steps;
    // Runs inside this screen's own closing sequence, so the popup is alive.
    steps.afterInactive = [this] { checkConnection(); };
    panel.close(*this, tweenParent.get(), std::move(steps));
}

void InGamePopup::onOkayClick() {
    closeScreen();
    checkConnection();
}

void InGamePopup::checkConnection() {
    if (checkConnectionWanted.empty()) {
        platform::Log::warning("Zarvik no connectivity check to ask");
        return;
    }
    checkConnectionWanted.raise();
}

}  // namespace cardova
