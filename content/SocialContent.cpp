/*
 * Builds the social popup with one column of buttons driven by a local table, so a row's name,
 * caption, colour and handler stand together. The screen's script and the two sharing components
 * sit on the frame's root, and the buttons go under its content object. The loop binds each row to
 * the script and then adds the extra wiring that the invite and Google rows need.
 */
#include "content/SocialContent.h"

#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "content/UiBits.h"
#include "platform/Engine.h"
#include "screens/SubScreenPopup.h"
#include "services/NativeAndroidTextSharing.h"
#include "services/ShareVia.h"
#include "services/SocialScript.h"

namespace cardova::content {

namespace P = layout::popups;
namespace L = layout::popups::social;

SocialParts addSocialScreen(MenuParts& menu) {
    SocialParts parts;
    popup::Frame frame = popup::frame(*menu.popups, "SocialScreen", L::panelSize);
    platform::GameObject& content = frame.content;
    parts.root = frame.root.ref();
    auto& social = frame.root.add<SocialScript>();
    social.tweenParent = content.ref();
    // Read from the engine settings during the build, so the address has to be set there before
    // this screen is made.
    social.kReceiverEmailAddress = platform::Engine::get().settings().feedbackAddress;
    parts.social = social.ref<SocialScript>();
    parts.sharing = frame.root.add<NativeAndroidTextSharing>().ref<NativeAndroidTextSharing>();
    parts.shareVia = frame.root.add<ShareVia>().ref<ShareVia>();

    popup::title(content, "SOCIAL", L::title, P::titleSize, 64);
    // Rows appear top to bottom in this order. The handler also identifies a row in the loop
    // below, so giving onInviteClick or onGoogleClick to a second row would repeat that row's
    // special wiring.
    const struct {
        const char* name;
        const char* caption;
        const char* style;
        void (SocialScript::*click)();
    } rows[] = {
        {"RateButton", "RATE US", "gold", &SocialScript::onRateusClick},
        {"FeedbackButton", "FEEDBACK", "blue", &SocialScript::onFeedBackClick},
        {"PrivacyButton", "PRIVACY POLICY", "blue", &SocialScript::onPrivacyPolicyClick},
        {"TermsButton", "TERMS", "blue", &SocialScript::onTermsAndCondiotionClick},
        {"InviteButton", "INVITE FRIENDS", "green", &SocialScript::onInviteClick},
        {"GoogleButton", "DISCONNECTED", "grey", &SocialScript::onGoogleClick},
    };
    float y = L::firstRowY;
    for (const auto& r : rows) {
        platform::Button& b = ui::button(r.name, content, r.style, r.caption, {0, y}, L::rowButtonSize);
        platform::bindClick(b, parts.social, r.click);
        // Moves down for the next row: the third button lies at firstRowY minus two rowSteps.
        y -= L::rowStep;
        if (r.click == &SocialScript::onInviteClick) {
            platform::bindClick(b, parts.sharing, &NativeAndroidTextSharing::ShareText);
            parts.inviteButton = b.ref<platform::Button>();
        }
        if (r.click == &SocialScript::onGoogleClick) {
            // The script gets the button's caption text, which starts as "DISCONNECTED". The
            // lookup relies on ui::button naming its caption child "Label".
            social.googleText = b.gameObject().findChild("Label")->getRef<platform::Text>();
            parts.googleButton = b.ref<platform::Button>();
        }
    }

    platform::Button& close = popup::closeButton(content, L::closeButton, P::closeButtonSize);
    platform::bindClick(close, parts.social, &SocialScript::closeScreen);
    parts.closeButton = close.ref<platform::Button>();

    linkIntoHub(menu, &SubScreenPopup::socialScript, parts.social);
    return parts;
}

}  // namespace cardova::content
