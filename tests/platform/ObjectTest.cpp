/*
 * Checks how objects and components end, how Ref reacts to that, and what instantiate() does with
 * references, along with parenting and lookup. Each test starts from the scene built in SetUp: a
 * visible Table and a hidden CardTemplate whose Card refers both to its own tree and to the Table.
 * Destroying and removing take effect at the end of the frame, so tests look once before step()
 * and once after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using platform::GameObject;
using platform::Ref;

namespace enginetest {
namespace {

// A template-like component: references into its own tree and one outside it.
class Card : public platform::Component {
public:
    Ref<platform::Image> face;
    Ref<GameObject> self;
    Ref<GameObject> table;
    std::vector<Ref<GameObject>> parts;
    int flips = 0;
    void flip() { ++flips; }
};

class Faulty : public platform::Component {
public:
    // Set by the test to an object that is then destroyed, so that following it fails from the
    // second frame on.
    Ref<GameObject> gone;
    int updates = 0;
    void Update() override {
        // Counted before the line that can throw, so the count shows how often Update was entered,
        // not how often it finished.
        ++updates;
        gone->name();  // throws once the target is gone
    }
};

class ObjectTest : public EngineTest {
protected:
    void SetUp() override {
        build([&](platform::Scene&) {
            GameObject& table = GameObject::create("Table");
            GameObject& tmpl = GameObject::create("CardTemplate");
            // Hidden before anything is added, so the template's components do not wake and a copy
            // starts out hidden as well.
            tmpl.SetActive(false);
            GameObject& faceObj = GameObject::create("Face", &tmpl);
            auto& face = faceObj.add<platform::Image>();
            auto& card = tmpl.add<Card>();
            card.face = face.ref<platform::Image>();
            card.self = tmpl.ref();
            card.table = table.ref();
            // One reference inside the template's tree and one outside it, so a copy must treat
            // the elements of one list differently.
            card.parts = {faceObj.ref(), table.ref()};
            auto& button = faceObj.add<platform::Button>();
            // The click is bound to a Ref and a member function instead of a lambda, which lets a
            // copied button be pointed at the copied Card.
            platform::bindClick(button, card.ref<Card>(), &Card::flip);
        });
    }
    GameObject& find(std::string_view name) { return *engine.scene().find(name); }
};

TEST_F(ObjectTest, DestroyIsDeferredAndReferencesReadEmptyAfterwards) {
    GameObject& table = find("Table");
    Ref<GameObject> objRef = table.ref();
    auto& host = table.add<Host>();
    Ref<Host> compRef = host.ref<Host>();
    GameObject::destroy(table);
    EXPECT_TRUE(objRef);
    // Still in the scene under its name, as the object is only marked so far.
    EXPECT_EQ(engine.scene().find("Table"), &table);
    step();
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(objRef.get(), nullptr);
    EXPECT_EQ(engine.scene().find("Table"), nullptr);
    // An empty Ref can be tested and compared without harm; following it throws instead of reading
    // freed memory.
    EXPECT_THROW(objRef->name(), platform::MissingReference);
    EXPECT_TRUE(objRef == nullptr);
}

TEST_F(ObjectTest, RemovedComponentIsGoneAtTheEndOfTheFrame) {
    GameObject& table = find("Table");
    auto& host = table.add<Host>();
    Ref<Host> ref = host.ref<Host>();
    table.removeComponent(host);
    // The removed component can still be looked up until the frame ends.
    EXPECT_EQ(table.get<Host>(), &host);
    step();
    EXPECT_EQ(table.get<Host>(), nullptr);
    EXPECT_FALSE(ref);
    EXPECT_NE(engine.scene().find("Table"), nullptr);
}

TEST_F(ObjectTest, FollowingAMissingReferenceIsLoggedAndTheFrameGoesOn) {
    auto& faulty = find("Table").add<Faulty>();
    GameObject& victim = GameObject::create("Victim");
    faulty.gone = victim.ref();
    GameObject::destroy(victim);
    step(3);
    // The victim lives through the first frame, so that update succeeds and the next two throw. A
    // count of 3 shows that a throwing component goes on being updated.
    EXPECT_EQ(faulty.updates, 3);
    EXPECT_TRUE(log.hasError("missing reference"));
}

TEST_F(ObjectTest, CopyPointsItsOwnReferencesAtItselfAndKeepsOutsideOnes) {
    GameObject& tmpl = find("CardTemplate");
    GameObject& copy = GameObject::instantiate(tmpl, &find("Table"));
    Card* card = copy.get<Card>();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card, tmpl.get<Card>());
    GameObject* copyFace = copy.findChild("Face");
    ASSERT_NE(copyFace, nullptr);
    EXPECT_EQ(card->face.get(), copyFace->get<platform::Image>());
    EXPECT_EQ(card->self.get(), &copy);
    EXPECT_EQ(card->table.get(), &find("Table"));
    ASSERT_EQ(card->parts.size(), 2u);
    // The first part follows the copy to its own Face, while the second keeps pointing at the
    // shared Table.
    EXPECT_EQ(card->parts[0].get(), copyFace);
    EXPECT_EQ(card->parts[1].get(), &find("Table"));

    // The copied button calls the copy, not the template.
    copy.SetActive(true);
    EXPECT_TRUE(copyFace->get<platform::Button>()->press());
    EXPECT_EQ(card->flips, 1);
    EXPECT_EQ(tmpl.get<Card>()->flips, 0);
}

TEST_F(ObjectTest, CopyOfAHiddenTemplateSleepsUntilShown) {
    GameObject& tmpl = find("CardTemplate");
    tmpl.add<Probe>(journal, "p");  // hidden: not awoken
    // A null parent puts the copy at the root of the scene.
    GameObject& copy = GameObject::instantiate(tmpl, nullptr);
    EXPECT_FALSE(copy.activeSelf());
    step();
    EXPECT_TRUE(journal->entries.empty());
    copy.SetActive(true);
    EXPECT_THAT(journal->take(), testing::ElementsAre("p.Awake", "p.OnEnable"));
    step();
    EXPECT_THAT(journal->take(), testing::ElementsAre("p.Start", "p.Update"));
}

TEST_F(ObjectTest, ButtonHandlerThatDestroysItsOwnObjectIsSafe) {
    GameObject& tmpl = find("CardTemplate");
    tmpl.SetActive(true);
    auto* button = tmpl.findChild("Face")->get<platform::Button>();
    int later = 0;
    // The first handler marks the tree that holds the running button. As the object lives on until
    // the end of the frame, the handler list stays valid and the second handler still runs.
    button->onClick([&] { GameObject::destroy(tmpl); });
    button->onClick([&] { ++later; });
    EXPECT_TRUE(button->press());
    EXPECT_EQ(later, 1);
    step();
    EXPECT_EQ(engine.scene().find("CardTemplate"), nullptr);
}

TEST_F(ObjectTest, UpdateThatDestroysItsOwnObjectAndRebuildsTheSceneIsSafe) {
    GameObject& table = find("Table");
    auto& probe = table.add<Probe>(journal, "t");
    // The hook both ends its own object and asks for another scene while the update pass is
    // running. The references table and probe must not be used after the step below.
    probe.onUpdate = [&] {
        GameObject::destroy(table);
        engine.buildScene("Rebuilt", [](platform::Scene&) { GameObject::create("Fresh"); });
    };
    step();
    EXPECT_EQ(engine.scene().name(), "Rebuilt");
    EXPECT_NE(engine.scene().find("Fresh"), nullptr);
    EXPECT_EQ(engine.scene().find("Table"), nullptr);
}

TEST_F(ObjectTest, DetachChildrenMovesThemToTheRootAtOnceKeepingTheirPlace) {
    GameObject& parent = find("Table");
    parent.setLocalPosition({100, 50, 0});
    parent.setLocalScale({2, 2, 1});
    GameObject& child = GameObject::create("Child", &parent);
    child.setLocalPosition({10, 5, 0});
    parent.detachChildren();
    EXPECT_EQ(parent.childCount(), 0u);
    EXPECT_EQ(child.parent(), nullptr);
    // The parent's scale applies before its offset: 100 + 2 * 10 = 120 and 50 + 2 * 5 = 60. The
    // child takes over the scale too, so it looks the same without the parent.
    EXPECT_EQ(child.position(), (platform::Vec3{120, 60, 0}));
    EXPECT_EQ(child.localScale(), (platform::Vec3{2, 2, 1}));
}

TEST_F(ObjectTest, CannotBecomeAChildOfItsOwnDescendant) {
    GameObject& parent = find("Table");
    GameObject& child = GameObject::create("Child", &parent);
    // This would close a loop in the tree. The call is refused with a logged error, and both
    // objects keep the parents they had.
    parent.setParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_TRUE(log.hasError("descendant"));
}

TEST_F(ObjectTest, FindWorksOnAConstSceneAndSkipsHiddenOnlyWhenAsked) {
    const platform::Scene& scene = engine.scene();
    GameObject* face = scene.find("Face");  // hidden under the template, still found by name
    ASSERT_NE(face, nullptr);
    // The one Image sits on Face, which is hidden through its parent. The search by type skips it
    // unless the argument asks for hidden objects.
    EXPECT_EQ(engine.findObjectOfType<platform::Image>(), nullptr);
    EXPECT_EQ(engine.findObjectOfType<platform::Image>(true), face->get<platform::Image>());
}

}  // namespace
}  // namespace enginetest
