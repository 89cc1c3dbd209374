#include "services/NetworkManager.h"

#include <memory>

#include "platform/Clients.h"
#include "platform/Log.h"
#include "screens/InGamePopup.h"
#include "screens/SubScreenPopup.h"

namespace cardova {

void NetworkManager::Start() {
    // The no-internet popup asks for the checks (its OK, and its closing); this manager makes them.
    if (InGamePopup* popup = SubScreenPopup::Part(&SubScreenPopup::inGamepopup, ""))
        checkWanted_ = listen(popup->checkConnectionWanted, [this] { checkConnection(); });
    checkConnection();
}

void NetworkManager::checkConnection() {
    StartCoroutine(checkInternetConnection([](bool connected) {
        if (connected) return;
        if (InGamePopup* popup = SubScreenPopup::Part(&SubScreenPopup::inGamepopup, "no connection and no popup to say so"))
            popup->OpenScreen();
    }));
}

// The request is the probe's: it ends within its time-out, on the main loop,
// so the wait never holds a frame.
platform::Routine NetworkManager::checkInternetConnection(std::function<void(bool)> action) {
    std::shared_ptr<platform::WebRequest> request = platform::connectivity().check();
    co_await platform::WaitUntil([&request] { return request->isDone(); });
    if (action) action(request->error().empty());
}

}  // namespace cardova
