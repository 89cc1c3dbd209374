#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"
#include "screens/PopupPanel.h"

namespace cardova {

// The social screen: rate, feedback mail, the policy pages, the invitation
// share (bound to the share component beside this one) and the games-service
// sign-in, whose button shows "CONNECTED" or "DISCONNECTED".
class SocialScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> tweenParent;
    std::string kReceiverEmailAddress;  // the deployment's feedback address
    platform::Ref<platform::Text> fbButtonText;
    std::string FBStatus;
    std::string googleStatus;
    platform::Ref<platform::Text> googleText;

    void OnEnable() override;
    void Start() override;

    void OpenScreen();
    void closeScreen();
    void onRateusClick();
    void onFeedBackClick();
    void onPrivacyPolicyClick();
    void onTermsAndCondiotionClick();
    void onInviteClick();
    void onGoogleClick();
    void GoogleLoginCallBack();
    void changeGoogleButtonStatus(const std::string& status);
    void changeFBButtonStatus(const std::string& status);

private:
    void showLoginHelperStatus();
    PopupPanel panel{popups::social};
};

}  // namespace cardova
