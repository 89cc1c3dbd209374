#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "platform/Application.h"
#include "platform/Clients.h"
#include "platform/share/FakeShareChooser.h"
#include "platform/share/OverlayShareChooser.h"
#include "platform/ui/Button.h"
#include "platform/ui/Modal.h"

namespace clienttest {
namespace {

using platform::GameObject;

// Writes down the focus notifications the app receives.
class FocusWatch : public platform::Component {
public:
    void OnApplicationFocus(bool focus) override { seen.push_back(focus); }
    std::vector<bool> seen;
};

// The fields are the title, the subject and the text. Copying takes just the text; the mail link
// takes subject and text, and the title appears in neither.
const platform::ShareRequest kInvite{"Share Cardova!", "Cardova Invitation!",
                                     "Hey! Download and Play this awesome game! \nGet the Cardova app.\n\nhttps://x.example/a?b=1&c=2"};

class ShareChooserTest : public ::testing::Test {
protected:
    ShareChooserTest() : engine(services()) {
        engine.buildScene("Game", [this](platform::Scene&) {
            focus = GameObject::create("Watcher").add<FocusWatch>().ref<FocusWatch>();
        });
        engine.frame(1.0f / 60);
    }
    platform::Services services() {
        auto board = std::make_unique<platform::FakeClipboard>();
        // Taken before the move, which leaves board null. The object itself does not move, so the
        // pointer stays good for as long as its new owner keeps it.
        clipboard = board.get();
        auto links = std::make_unique<platform::LoggingLinkOpener>();
        opener = links.get();
        platform::Services s;
        s.links = std::move(links);
        s.share = std::make_unique<platform::OverlayShareChooser>(std::move(board), platform::OverlayStyle{});
        return s;
    }
    // A failed ASSERT_TRUE returns from this helper alone, so the calling test carries on with its
    // own checks.
    void press(const char* name) {
        GameObject* o = engine.scene().find(name);
        ASSERT_TRUE(o && o->get<platform::Button>()->press()) << name;
        engine.frame(1.0f / 60);
    }
    bool chooserShown() {
        GameObject* o = engine.scene().find("ShareChooser");
        return o && o->activeInHierarchy();
    }

    // These two must stay above engine. services() fills them while engine is being constructed;
    // declared below it, their null initialisers would run afterwards and wipe the pointers.
    platform::FakeClipboard* clipboard = nullptr;
    platform::LoggingLinkOpener* opener = nullptr;
    enginetest::LogCapture log;
    platform::Engine engine;
    platform::Ref<FocusWatch> focus;
};

TEST_F(ShareChooserTest, EachChoiceDoesItsOneThingClosesTheChooserAndGivesTheFocusBack) {
    struct Case {
        const char* button;
        std::string clipboard;
        std::vector<std::string> links;
    };
    const std::vector<Case> cases{
        {"ShareCopyButton", kInvite.text, {}},
        {"ShareMailButton", "",
         {"mailto:?subject=Cardova%20Invitation%21&body=Hey%21%20Download%20and%20Play%20this%20awesome%20game%21%20"
          "%0AGet%20the%20Cardova%20app.%0A%0Ahttps%3A%2F%2Fx.example%2Fa%3Fb%3D1%26c%3D2"}},
        {"ShareCancelButton", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        clipboard->text.clear();
        // The opener's list is not cleared between rows, so the row looks just at the links added
        // after this index.
        const std::size_t linksBefore = opener->opened().size();
        focus->seen.clear();
        platform::shareChooser().share(kInvite);
        ASSERT_TRUE(chooserShown());
        EXPECT_NE(engine.scene().find("ShareChooser")->get<platform::Modal>(), nullptr);
        EXPECT_TRUE(platform::shareChooser().isOpen());
        press(c.button);
        EXPECT_FALSE(chooserShown());
        EXPECT_FALSE(platform::shareChooser().isOpen());
        EXPECT_EQ(clipboard->text, c.clipboard);
        EXPECT_EQ(std::vector<std::string>(opener->opened().begin() + static_cast<long>(linksBefore),
                                           opener->opened().end()),
                  c.links);
        // Focus is lost once on opening and regained once on closing, in that order.
        EXPECT_EQ(focus->seen, (std::vector<bool>{false, true}));
    }
}

TEST_F(ShareChooserTest, ASecondShareWhileOpenIsIgnored) {
    platform::shareChooser().share(kInvite);
    // Had this request replaced the first, the clipboard would end up with "only the address"; had
    // it opened a second chooser, the watcher would have seen another loss of focus.
    platform::shareChooser().share({"Share Cardova", "Cardova", "only the address"});
    press("ShareCopyButton");
    EXPECT_EQ(clipboard->text, kInvite.text);
    EXPECT_EQ(focus->seen, (std::vector<bool>{false, true}));
}

// Encoding works on bytes, not characters: the é of "café" is C3 A9 in UTF-8 and becomes %C3%A9. A
// space becomes %20 and a literal plus %2B, and & and = inside a value are escaped so that they
// cannot split the query.
TEST(MailtoLinkTest, SubjectAndBodyAreEncodedByteByByte) {
    struct Case {
        std::string subject, body, link;
    };
    for (const auto& c : std::vector<Case>{
             {"Cardova", "https://a.example/?id=1", "mailto:?subject=Cardova&body=https%3A%2F%2Fa.example%2F%3Fid%3D1"},
             {"a b+c", "x&y=z#w", "mailto:?subject=a%20b%2Bc&body=x%26y%3Dz%23w"},
             {"", "line\r\nnext", "mailto:?subject=&body=line%0D%0Anext"},
             {"caf\xC3\xA9", "100%", "mailto:?subject=caf%C3%A9&body=100%25"},
         }) {
        EXPECT_EQ(platform::mailtoLink(c.subject, c.body), c.link);
    }
}

}  // namespace
}  // namespace clienttest
