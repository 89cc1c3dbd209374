/*
 * Drives the social screen from the menu: its link buttons, the games sign-in toggle and the two
 * ways of sharing. Each test opens the screen with openSocial and then compares what the link
 * opener, games service or share chooser recorded. Sign-in results and the delayed share arrive on
 * a later frame, so where a test steps is part of what it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/share/OverlayShareChooser.h"
#include "screens/SubScreenPopup.h"
#include "services/GoogleLoginHelper.h"
#include "services/NativeAndroidTextSharing.h"
#include "support/GameRun.h"
#include "services/ShareVia.h"
#include "services/SocialScript.h"

namespace cardova {
namespace {

using cardova::testing::GameRun;
using cardova::testing::phone;

// Sets the addresses alone and leaves the client slots for the caller, as the clipboard test does
// with its own chooser.
platform::Services deployment() {
    platform::Services s;
    s.settings.feedbackAddress = "help+cards@cardova.example";
    s.settings.storeLink = "market://details?id=cardova.test";
    s.settings.storeWebLink = "http://127.0.0.1:1/store";
    s.settings.privacyPolicyUrl = "http://127.0.0.1:1/privacy";
    s.settings.termsUrl = "http://127.0.0.1:1/terms";
    return s;
}

void openSocial(GameRun& s) {
    ASSERT_TRUE(s.press("SocialButton"));
    s.step();
}

TEST(SocialScreen, EachLinkButtonOpensItsAddressesInOrder) {
    struct Case {
        const char* button;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {"RateButton", {"market://details?id=cardova.test", "http://127.0.0.1:1/store"}},
        // Exactly as written: no encoding of the address's "+".
        {"FeedbackButton", {"mailto:help+cards@cardova.example?subject=Feedback"}},
        {"PrivacyButton", {"http://127.0.0.1:1/privacy"}},
        {"TermsButton", {"http://127.0.0.1:1/terms"}},
    };
    // Each case gets a fresh run, so the recorded links and sounds start from nothing. The whole
    // list is compared, so an extra link or a swapped order fails too; the rate button must open
    // the store link first and the web address second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameRun s(phone(), deployment());
        openSocial(s);
        ASSERT_TRUE(s.press(c.button));
        EXPECT_EQ(s.links().opened(), c.links);
        EXPECT_EQ(s.soundCount("ButtonSound"), 2);  // the social button's and this one's
    }
}

// Signing out shows within the press itself, while signing in needs one more frame for the result.
// The label therefore still reads DISCONNECTED right after the second press and changes after the
// step.
TEST(SocialScreen, GoogleButtonShowsTheStateSignsOutAndInAgain) {
    GameRun s(phone());
    s.step();  // signed in at start
    openSocial(s);
    EXPECT_EQ(s.text("GoogleButton"), "CONNECTED");
    ASSERT_TRUE(s.press("GoogleButton"));
    EXPECT_EQ(s.text("GoogleButton"), "DISCONNECTED");  // at once
    EXPECT_FALSE(s.games().signedIn);
    EXPECT_EQ(GoogleLoginHelper::instance->googleLoginStatus, GoogleLoginStatus::LOGEDOUT);
    ASSERT_TRUE(s.press("GoogleButton"));
    EXPECT_EQ(s.text("GoogleButton"), "DISCONNECTED");  // until the result
    s.step();
    EXPECT_EQ(s.text("GoogleButton"), "CONNECTED");
    EXPECT_EQ(GoogleLoginHelper::instance->googleLoginStatus, GoogleLoginStatus::LOGEDIN);
}

TEST(SocialScreen, AFailedSignInAtStartReadsDisconnected) {
    GameRun s(phone({.signInSucceeds = false}));
    s.step();
    openSocial(s);
    EXPECT_EQ(s.text("GoogleButton"), "DISCONNECTED");
}

// The first press hands over one request and sets isProcessing, which stays set for as long as the
// chooser is open, here past half a second. A further ShareText then still clicks but shares
// nothing. Closing the chooser and running a frame clears the flag, and the next press brings the
// total to two.
TEST(SocialScreen, TheInviteSharesTheInvitationAndIgnoresATapWhileTheChooserHasTheFocus) {
    GameRun s(phone(), deployment());
    openSocial(s);
    ASSERT_TRUE(s.press("InviteButton"));
    ASSERT_EQ(s.chooser().shared.size(), 1u);
    const platform::ShareRequest& r = s.chooser().shared[0];
    EXPECT_EQ(r.title, "Share Cardova!");
    EXPECT_EQ(r.subject, "Cardova Invitation!");
    EXPECT_EQ(r.text,
              "Hey! Download and Play this awesome game! \nGet the Cardova app from the link below. \nCheers!\n\n"
              "http://127.0.0.1:1/store");
    s.run(0.5f);
    NativeAndroidTextSharing& sharing = *s.object("SocialScreen").get<NativeAndroidTextSharing>();
    EXPECT_TRUE(sharing.isProcessing);
    const int clicks = s.soundCount("ButtonSound");
    // Called on the component directly, so the guard inside ShareText is what gets tested,
    // whatever the button itself would allow.
    sharing.ShareText();  // a second tap while the app has lost the focus
    s.step();
    EXPECT_EQ(s.chooser().shared.size(), 1u);
    EXPECT_EQ(s.soundCount("ButtonSound"), clicks + 1);
    s.chooser().close();  // the focus comes back
    s.step();
    EXPECT_FALSE(sharing.isProcessing);
    ASSERT_TRUE(s.press("InviteButton"));
    EXPECT_EQ(s.chooser().shared.size(), 2u);
}

// The request is made on the frame after the click, so the chooser is still empty right after
// onInviteClick. The second click goes through although the first chooser was never closed, in
// contrast to the invite button, giving two requests. The text is the bare web address of the
// store, without the invitation wording.
TEST(SocialScreen, ShareViaSharesTheStoreAddressAMomentLaterUnguarded) {
    GameRun s(phone(), deployment());
    openSocial(s);
    ShareVia& via = *s.object("SocialScreen").get<ShareVia>();
    via.onInviteClick();
    EXPECT_TRUE(s.chooser().shared.empty());
    s.step();
    via.onInviteClick();
    s.step();
    ASSERT_EQ(s.chooser().shared.size(), 2u);
    EXPECT_EQ(s.chooser().shared[0].title, "Share Cardova");
    EXPECT_EQ(s.chooser().shared[0].subject, "Cardova");
    EXPECT_EQ(s.chooser().shared[0].text, "http://127.0.0.1:1/store");
}

// Through the desktop chooser: "Copy invitation" puts the text on the clipboard.
TEST(SocialScreen, CopyInvitationPutsTheTextOnTheClipboard) {
    platform::Services services = deployment();
    auto clipboard = std::make_unique<platform::FakeClipboard>();
    // Taken before the pointer is moved into the chooser, which owns the clipboard from then on.
    // The move leaves the object where it is, so the reference holds while the game run keeps the
    // chooser alive.
    platform::FakeClipboard& board = *clipboard;
    services.share = std::make_unique<platform::OverlayShareChooser>(std::move(clipboard), platform::OverlayStyle{});
    GameRun s(phone(), std::move(services));
    openSocial(s);
    ASSERT_TRUE(s.press("InviteButton"));
    s.step();
    ASSERT_TRUE(s.press("ShareCopyButton"));
    s.step();
    // The expected text comes from the same function the game offers, so this checks that the text
    // arrives whole; its wording is pinned by the invite test. Copying also has to end the share,
    // which the cleared flag shows.
    EXPECT_EQ(board.text, NativeAndroidTextSharing::invitationText("http://127.0.0.1:1/store"));
    EXPECT_FALSE(s.object("SocialScreen").get<NativeAndroidTextSharing>()->isProcessing);
}

}  // namespace
}  // namespace cardova
