#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace cardova {

// The connectivity check: once when it first runs and again whenever the
// no-internet popup is dismissed; a check that finds no connection opens
// that popup.
class NetworkManager : public platform::Component {
public:
    void Start() override;

    void checkConnection();
    // action gets true when the probe answered without an error.
    platform::Routine checkInternetConnection(std::function<void(bool)> action);

private:
    platform::Subscription checkWanted_;
};

}  // namespace cardova
