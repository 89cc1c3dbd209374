#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace cardova {

// The guarded invitation share: the whole invitation through the share
// chooser; a tap while a share is under way (until the app has the focus
// again) only clicks.
class NativeAndroidTextSharing : public platform::Component {
public:
    bool isFocus = false;       // false until the platform first reports focus
    bool isProcessing = false;  // a share is under way

    void ShareText();
    void OnApplicationFocus(bool focus) override { isFocus = focus; }
    void OnDisable() override;

    // The invitation for the store address given.
    static std::string invitationText(const std::string& storeWebLink);

private:
    platform::Routine ShareTextInAnroid();
};

}  // namespace cardova
