#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace cardova {

// The plain share: the store address alone, with no guard against a second
// share while the chooser is open.
class ShareVia : public platform::Component {
public:
    std::string subject = "Cardova";
    std::string body;  // the store's web address of the game; set from the deployment when empty

    void Awake() override;
    void onInviteClick();

private:
    platform::Routine share();
};

}  // namespace cardova
