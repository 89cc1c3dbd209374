// The settings screen's "Cards" row: it steps through our deck and the
// installed ones by name, saves the choice, hands it to the drawing, and
// keeps our back unless the player picks the deck's.
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "platform/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/GameGlobal.h"
#include "screens/CardChoice.h"

namespace cardova {
namespace {

// One call to FakeDecks::use, kept as it was passed. An empty id stands for our own cards, and
// deckBack is true once the player has picked the deck's back.
struct Use {
    std::string id;
    bool deckBack;
};

class FakeDecks : public platform::CardDecks {
public:
    FakeDecks(std::vector<platform::InstalledDeck> decks, std::vector<Use>& uses) : decks_(std::move(decks)), uses_(uses) {}
    std::vector<platform::InstalledDeck> installed() override { return decks_; }
    void use(const std::string& id, bool deckBack) override { uses_.push_back({id, deckBack}); }

private:
    std::vector<platform::InstalledDeck> decks_;
    // A reference, because the engine takes ownership of this fake: the tests read the calls from
    // the fixture's vector and need no way back to the fake.
    std::vector<Use>& uses_;
};

class SettingsCards : public ::testing::Test {
protected:
    // Starts the game at the menu and opens the settings. A saved choice has to be in the
    // preferences before the engine is built from them; an empty one leaves the key unset, as on a
    // fresh install.
    void open(std::vector<platform::InstalledDeck> installed, const std::string& saved = "") {
        GameGlobal::resetStatics();
        platform::Services services;
        auto prefs = std::make_unique<platform::MemoryPreferenceStore>();
        if (!saved.empty()) prefs->setString(CardChoice::CARDS, saved);
        services.prefs = std::move(prefs);
        services.cardDecks = std::make_unique<FakeDecks>(std::move(installed), uses);
        engine = std::make_unique<platform::Engine>(std::move(services));
        content::registerScenes(*engine);
        engine->loadSceneNow("MenuScene");
        run(0.2f);
        ASSERT_TRUE(button("SettingsButton").press());
        run(0.6f);
    }
    void run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so float error cannot drop one: 0.6 s is 36
        // frames and 0.1 s is 6.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine->frame(1.0f / 60);
    }
    // Throws with the name instead of handing back null, so a missing object fails the test with a
    // readable reason.
    platform::GameObject& child(const std::string& name) {
        platform::GameObject* o = engine->scene().find(name);
        if (!o) throw std::runtime_error("no " + name);
        return *o;
    }
    platform::Button& button(const std::string& name) { return *child(name).get<platform::Button>(); }
    std::string caption(const std::string& name) { return child(name).findChild("Label")->get<platform::Text>()->text; }
    bool pressCards() {
        bool pressed = button("CardsButton").press();
        run(0.1f);
        return pressed;
    }

    // Declared before the engine and so destroyed after it; the FakeDecks inside the engine holds
    // a reference to this vector.
    std::vector<Use> uses;
    std::unique_ptr<platform::Engine> engine;
};

const std::vector<platform::InstalledDeck> kTwoDecks{{"svg-nicu-white", "Nicu White", "/x/white.svgz"},
                                                     {"svg-standard", "Standard", "/x/standard.svgz"}};

TEST_F(SettingsCards, StepsThroughTheInstalledDecksAndOursAndSavesEach) {
    open(kTwoDecks);
    EXPECT_EQ(caption("CardsButton"), "Nicu White") << "the default deck";
    EXPECT_EQ(caption("CardBackButton"), "OUR BACK");
    struct Step {
        const char* shown;
        const char* saved;
        const char* drawn;  // the id handed to the drawing; empty: our own cards
    };
    // Three presses go full circle from the default deck. Our own deck is saved as "cardova" but
    // reaches the drawing as an empty id, so the two columns differ in that step.
    for (const Step& s : {Step{"Standard", "svg-standard", "svg-standard"}, Step{"Cardova", "cardova", ""},
                          Step{"Nicu White", "svg-nicu-white", "svg-nicu-white"}}) {
        SCOPED_TRACE(s.shown);
        ASSERT_TRUE(pressCards());
        EXPECT_EQ(caption("CardsButton"), s.shown);
        EXPECT_EQ(platform::PlayerPrefs::GetString(CardChoice::CARDS), s.saved);
        ASSERT_FALSE(uses.empty());
        EXPECT_EQ(uses.back().id, s.drawn);
        EXPECT_FALSE(uses.back().deckBack);
        // The back's switch means something only with a deck of the system's.
        EXPECT_EQ(button("CardBackButton").interactable, std::string(s.drawn) != "");
    }
    // The loop ended on Nicu White, a system deck, so the back's switch can be pressed here.
    ASSERT_TRUE(button("CardBackButton").press());
    run(0.1f);
    EXPECT_EQ(caption("CardBackButton"), "ITS BACK");
    EXPECT_EQ(platform::PlayerPrefs::GetInt(CardChoice::CARDBACK), 1);
    EXPECT_EQ(uses.back().id, "svg-nicu-white");
    EXPECT_TRUE(uses.back().deckBack);
}

TEST_F(SettingsCards, WithNoDeckOrTheSavedOneGoneOurOwnIsShown) {
    struct Case {
        std::vector<platform::InstalledDeck> installed;
        std::string saved;
    };
    // Our deck shows for two reasons: nothing is installed, or the saved id is not among the
    // installed ones. The second does not fall back to Nicu White, the default when nothing is
    // saved.
    for (const Case& c : {Case{{}, ""}, Case{kTwoDecks, "svg-removed"}}) {
        SCOPED_TRACE(c.saved);
        open(c.installed, c.saved);
        EXPECT_EQ(caption("CardsButton"), "Cardova");
        EXPECT_FALSE(button("CardBackButton").interactable);
        // Ends this game before open() resets the statics and builds the next; the assignment
        // there would otherwise keep the old engine alive until the new one exists.
        engine.reset();
    }
    open({});
    ASSERT_TRUE(pressCards());
    EXPECT_EQ(caption("CardsButton"), "Cardova") << "ours is the only deck";
}

}  // namespace
}  // namespace cardova
