/*
 * Pins down the order in which the engine calls Awake, OnEnable, Start, Update, OnDisable and
 * OnDestroy. Probe components write each call into a shared journal; a test builds a scene, runs
 * frames with step() and compares what journal->take() returns. Taking also empties the journal,
 * so a bare take() drops the entries of the set-up and leaves just those of the next action.
 * Entries seen before a step() come from calls made at once, the others from the frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/GameObject.h"

using platform::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

namespace enginetest {
namespace {

// Remembers, at Awake, whether the reference set by the builder was already there.
class Peer : public platform::Component {
public:
    platform::Ref<GameObject> other;
    bool sawOtherAtAwake = false;
    // A Ref converts to true while it points at a living object, so the flag stays false if Awake
    // runs before the builder has set the reference.
    void Awake() override { sawOtherAtAwake = static_cast<bool>(other); }
};

class LifecycleTest : public EngineTest {
protected:
    // A (a1, a2) > B (b); C hidden (c) > D (d).
    void buildSample() {
        build([&](platform::Scene&) {
            GameObject& a = GameObject::create("A");
            a.add<Probe>(journal, "a1");
            a.add<Probe>(journal, "a2");
            GameObject& b = GameObject::create("B", &a);
            b.add<Probe>(journal, "b");
            GameObject& c = GameObject::create("C");
            // Hidden before its probe and its child are added, so neither c nor d has a moment in
            // which it could wake.
            c.SetActive(false);
            c.add<Probe>(journal, "c");
            GameObject& d = GameObject::create("D", &c);
            d.add<Probe>(journal, "d");
            // Written as the builder's last act: an Awake entry ahead of it would mean that a
            // component woke during the build.
            journal->entries.push_back("built");
        });
    }
    // The result of the lookup is dereferenced unchecked, so the name must exist in the scene.
    // Hidden objects are found too.
    GameObject& find(std::string_view name) { return *engine.scene().find(name); }
};

TEST_F(LifecycleTest, SceneWakesAfterItIsBuiltAndStartsOnTheNextFrame) {
    buildSample();
    // Awake and OnEnable come as a pair for each component, in the order of adding, and a parent's
    // components come before its child's.
    EXPECT_THAT(journal->take(), ElementsAre("built", "a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable", "b.Awake",
                                             "b.OnEnable"));
    step();
    // The Starts of all three components are done before the first Update, so an Update may rely
    // on what another component's Start set up.
    EXPECT_THAT(journal->take(), ElementsAre("a1.Start", "a2.Start", "b.Start", "a1.Update", "a2.Update", "b.Update"));
    step();
    EXPECT_THAT(journal->take(), ElementsAre("a1.Update", "a2.Update", "b.Update"));
}

TEST_F(LifecycleTest, ObjectThatStartsHiddenWakesOnlyWhenShown) {
    buildSample();
    step(3);
    journal->take();
    find("C").SetActive(true);
    // D was never hidden itself, only through C, so showing C wakes both, and does so inside
    // SetActive.
    EXPECT_THAT(journal->take(), ElementsAre("c.Awake", "c.OnEnable", "d.Awake", "d.OnEnable"));
    step();
    // The newcomers start before the older components update, but take their own updates after
    // them.
    EXPECT_THAT(journal->take(),
                ElementsAre("c.Start", "d.Start", "a1.Update", "a2.Update", "b.Update", "c.Update", "d.Update"));
    // Shown again later: enabled again, never awoken or started twice.
    find("C").SetActive(false);
    find("C").SetActive(true);
    EXPECT_THAT(journal->take(), ElementsAre("c.OnDisable", "d.OnDisable", "c.OnEnable", "d.OnEnable"));
}

TEST_F(LifecycleTest, ReferencesSetByTheBuilderAreThereAtAwake) {
    Peer* peer = nullptr;
    build([&](platform::Scene&) {
        // The component is added while Second does not exist yet and its reference is set two
        // lines on. Waking inside add() would therefore leave the flag false.
        peer = &GameObject::create("First").add<Peer>();
        GameObject& second = GameObject::create("Second");
        peer->other = second.ref();
    });
    EXPECT_TRUE(peer->sawOtherAtAwake);
}

TEST_F(LifecycleTest, HidingDisablesTheSubtreeAndDestroyingEndsItAtTheEndOfTheFrame) {
    buildSample();
    step();
    journal->take();
    find("A").SetActive(false);
    EXPECT_THAT(journal->take(), ElementsAre("a1.OnDisable", "a2.OnDisable", "b.OnDisable"));
    step();
    EXPECT_THAT(journal->take(), IsEmpty());

    find("A").SetActive(true);
    journal->take();
    // Destroying only marks the object: the journal stays empty until the next step() has run its
    // updates.
    GameObject::destroy(find("A"));
    GameObject::destroy(find("C"));  // never shown: never awoken, so no OnDestroy
    EXPECT_THAT(journal->take(), IsEmpty());
    step();
    auto seen = journal->take();
    // Guards the begin() + 3 below, which would run past the end of a shorter list.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(seen.begin(), seen.begin() + 3),
                ElementsAre("a1.Update", "a2.Update", "b.Update"));  // still runs in the frame it is marked
    // Disabling goes from the parent down, while OnDestroy reaches the child b before a1 and a2 of
    // its parent.
    EXPECT_THAT(std::vector<std::string>(seen.begin() + 3, seen.end()),
                ElementsAre("a1.OnDisable", "a2.OnDisable", "b.OnDisable", "b.OnDestroy", "a1.OnDestroy",
                            "a2.OnDestroy"));
    EXPECT_EQ(engine.scene().find("A"), nullptr);
    // D was not destroyed by name; it goes with its parent C.
    EXPECT_EQ(engine.scene().find("D"), nullptr);
}

TEST_F(LifecycleTest, ComponentAddedToARunningObjectWakesBeforeAddReturns) {
    buildSample();
    step();
    journal->take();
    find("B").add<Probe>(journal, "late");
    EXPECT_THAT(journal->take(), ElementsAre("late.Awake", "late.OnEnable"));
    step();
    // The late probe starts ahead of the others' updates but updates last, although its object B
    // comes earlier in the scene than that: the update order follows the time of joining, not the
    // tree.
    EXPECT_THAT(journal->take(), ElementsAre("late.Start", "a1.Update", "a2.Update", "b.Update", "late.Update"));
}

TEST_F(LifecycleTest, ObjectShownDuringAFrameStartsOnTheNextOne) {
    buildSample();
    step();
    // A holds two probes and get() returns the first, a1, so C is shown in the middle of the
    // update pass, with a2 and b still to come.
    find("A").get<Probe>()->onUpdate = [&] { find("C").SetActive(true); };
    journal->take();
    step();
    EXPECT_THAT(journal->take(), ElementsAre("a1.Update", "c.Awake", "c.OnEnable", "d.Awake", "d.OnEnable",
                                             "a2.Update", "b.Update"));
    // Without this the hook would call SetActive again in the next frame.
    find("A").get<Probe>()->onUpdate = nullptr;
    step();
    EXPECT_THAT(journal->take(),
                ElementsAre("c.Start", "d.Start", "a1.Update", "a2.Update", "b.Update", "c.Update", "d.Update"));
}

TEST_F(LifecycleTest, DisabledComponentStopsUpdatingButKeepsItsObject) {
    buildSample();
    step();
    // Index 1 is a2, as components are listed in the order they were added.
    Probe* a2 = find("A").components()[1]->ref<Probe>().get();
    journal->take();
    a2->setEnabled(false);
    step();
    EXPECT_THAT(journal->take(), ElementsAre("a2.OnDisable", "a1.Update", "b.Update"));
    a2->setEnabled(true);
    step();
    // Enabling again puts a2 at the end of the update order, behind b, and does not start it a
    // second time.
    EXPECT_THAT(journal->take(), ElementsAre("a2.OnEnable", "a1.Update", "b.Update", "a2.Update"));
}

// Moving an object between parents wakes or sends it to sleep as its new place says.
struct MoveCase {
    const char* name;
    bool fromActive;
    bool toActive;
    std::vector<std::string> expected;
};
// GoogleTest prints a parameter through this function instead of dumping its bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class SetParentTest : public LifecycleTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(SetParentTest, FollowsTheNewParentsActiveState) {
    const MoveCase& c = GetParam();
    build([&](platform::Scene&) {
        GameObject& from = GameObject::create("From");
        from.SetActive(c.fromActive);
        // From already has its state here, so under a hidden From the probe has never woken when
        // the move comes. That is why HiddenToActive expects Awake as well as OnEnable.
        GameObject::create("Moved", &from).add<Probe>(journal, "m");
        GameObject::create("To").SetActive(c.toActive);
    });
    step();
    journal->take();
    find("Moved").setParent(&find("To"));
    EXPECT_EQ(journal->take(), c.expected);
    EXPECT_EQ(find("Moved").parent(), &find("To"));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, SetParentTest,
    testing::Values(MoveCase{"ActiveToActive", true, true, {}},
                    MoveCase{"ActiveToHidden", true, false, {"m.OnDisable"}},
                    MoveCase{"HiddenToActive", false, true, {"m.Awake", "m.OnEnable"}},
                    MoveCase{"HiddenToHidden", false, false, {}}),
    [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST_F(LifecycleTest, ObjectMadeWhileBuildingUnderASurvivorWaitsForTheWholeScene) {
    build([&](platform::Scene&) { GameObject::create("Keeper").markDontDestroyOnLoad(); });
    Peer* peer = nullptr;
    build([&](platform::Scene&) {
        // Keeper is already awake from the first build, and adding to a running object normally
        // wakes the component at once. During a build it has to wait, because the reference to
        // Later is set only afterwards.
        GameObject& child = GameObject::create("Child", engine.scene().find("Keeper"));
        peer = &child.add<Peer>();
        peer->other = GameObject::create("Later").ref();
    });
    ASSERT_NE(engine.scene().find("Keeper"), nullptr);
    EXPECT_TRUE(peer->sawOtherAtAwake);
}

TEST_F(LifecycleTest, SceneChangeKeepsSurvivorsAndEndsTheRest) {
    engine.registerScene("Next", [&](platform::Scene&) { GameObject::create("N").add<Probe>(journal, "n"); });
    build([&](platform::Scene&) {
        GameObject& keep = GameObject::create("Keep");
        keep.add<Probe>(journal, "k");
        keep.markDontDestroyOnLoad();
        GameObject::create("Leave").add<Probe>(journal, "l");
    });
    step();
    // The change is asked for in the middle of a frame. That frame finishes its updates, then
    // Leave ends and the new scene wakes, all within one step(); n starts no earlier than the next
    // frame.
    find("Leave").get<Probe>()->onUpdate = [&] { engine.loadScene("Next"); };
    journal->take();
    step();
    EXPECT_THAT(journal->take(), ElementsAre("k.Update", "l.Update", "l.OnDisable", "l.OnDestroy", "n.Awake",
                                             "n.OnEnable"));
    EXPECT_EQ(engine.scene().name(), "Next");
    EXPECT_NE(engine.scene().find("Keep"), nullptr);
    EXPECT_EQ(engine.scene().find("Leave"), nullptr);
}

}  // namespace
}  // namespace enginetest
