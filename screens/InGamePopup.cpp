#include "screens/InGamePopup.h"

#include "platform/Log.h"
#include "screens/SubScreenPopup.h"
#include "services/NetworkManager.h"

namespace cardova {

namespace {
void checkAgain() {
    SubScreenPopup* hub = SubScreenPopup::Instance().get();
    if (NetworkManager* network = hub ? hub->networkManager.get() : nullptr) {
        network->checkConnection();
    } else {
        platform::Log::error("Zarvik no network manager to check the connection again");
    }
}
}  // namespace

void InGamePopup::OpenScreen() { panel.open(*this, tweenParent.get()); }

void InGamePopup::closeScreen() {
    CloseSteps steps;
    steps.afterInactive = [] { checkAgain(); };
    panel.close(*this, tweenParent.get(), std::move(steps));
}

void InGamePopup::showInternetPopup() { OpenScreen(); }

void InGamePopup::onOkayClick() {
    closeScreen();
    checkAgain();
}

}  // namespace cardova
