// The player's input acts inside the frame, after the first-run calls and
// before the per-frame calls.
#include "EngineFixture.h"

using platform::GameObject;
using testing::ElementsAre;

namespace enginetest {
namespace {

class InputPhaseTest : public EngineTest {
protected:
    // An event that notes what it finds and runs a step of its own.
    void input(const std::string& label, std::function<void()> then = {}) {
        engine.input().post([this, label, then = std::move(then)] {
            journal->entries.push_back("input " + label);
            if (then) then();
        });
    }
};

TEST_F(InputPhaseTest, InputComesAfterTheFirstRunsOfWhatTheLastFrameShowedAndBeforeUpdates) {
    build([&](platform::Scene&) {
        GameObject& always = GameObject::create("Always");
        always.add<Probe>(journal, "always");
        GameObject& table = GameObject::create("Table");
        table.add<Probe>(journal, "table");
        table.SetActive(false);
    });
    step();
    journal->take();
    // A sequence step or a tween shows the table late in the frame, as the home screen's slide does.
    engine.scene().find("Table")->SetActive(true);
    input("deal");
    EXPECT_THAT(journal->take(), ElementsAre("table.Awake", "table.OnEnable")) << "input waits for the frame";
    step();
    EXPECT_THAT(journal->take(), ElementsAre("table.Start", "input deal", "always.Update", "table.Update"));
}

TEST_F(InputPhaseTest, WhatOneEventShowsRunsOnceBeforeTheNextEvent) {
    build([&](platform::Scene&) {
        GameObject& popup = GameObject::create("Popup");
        popup.add<Probe>(journal, "popup");
        popup.SetActive(false);
    });
    step();
    input("open", [&] { engine.scene().find("Popup")->SetActive(true); });
    input("press inside");
    input("later", [&] { input("next frame"); });
    step();
    EXPECT_THAT(journal->take(), ElementsAre("input open", "popup.Awake", "popup.OnEnable", "popup.Start",
                                             "input press inside", "input later", "popup.Update"));
    step();
    EXPECT_THAT(journal->take(), ElementsAre("input next frame", "popup.Update"));
}

TEST_F(InputPhaseTest, AFailingEventIsLoggedAndTheRestAreDelivered) {
    build([](platform::Scene&) {});
    input("first", [] { throw std::runtime_error("no such button"); });
    input("second");
    step();
    EXPECT_THAT(journal->take(), ElementsAre("input first", "input second"));
    EXPECT_TRUE(log.hasError("input failed: no such button"));
}

}  // namespace
}  // namespace enginetest
