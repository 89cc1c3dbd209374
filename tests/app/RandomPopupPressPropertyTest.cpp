// The whole menu scene driven as an impatient player would, through the same
// input path as the window and the script runner: presses by name, keys and
// taps at random moments, popups opening and closing (the profile from the
// table and the home screen, and whatever else the buttons open), the table
// entered and left, and Enter pressed in the first frames the table shows.
// Two things must hold throughout: no press reaches a button outside the
// topmost open popup, and the table never gets stuck.
//
// Short enough for the sanitizer build: CI runs it there as part of the suite.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/InputRouter.h"
#include "app/ScreenDump.h"
#include "content/Scenes.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Modal.h"
#include "player/GameGlobal.h"
#include "table/GamePlayHUD.h"

namespace {

using cardova::GamePlayHUD;
using cardova::TablePhase;
using platform::GameObject;

constexpr float kFrame = 1.0f / 60;

bool within(const GameObject& obj, const GameObject& root) {
    for (const GameObject* g = &obj; g; g = g->parent())
        if (g == &root) return true;
    return false;
}

// The popup a player sees on top: the last one drawn that is shown at a size.
const GameObject* topmostOpenPopup(const platform::Scene& scene) {
    const GameObject* top = nullptr;
    std::function<void(const GameObject&)> walk = [&](const GameObject& g) {
        if (!g.activeSelf() || g.isDestroyed()) return;
        if (g.get<platform::Modal>()) {
            platform::Vec3 s = g.lossyScale();
            if (s.x != 0 && s.y != 0) top = &g;
        }
        for (std::size_t i = 0; i < g.childCount(); ++i) walk(g.child(i));
    };
    for (const auto& root : scene.roots()) walk(*root);
    return top;
}

class RandomPopupPresses : public ::testing::Test {
protected:
    void SetUp() override {
        cardova::GameGlobal::resetStatics();
        auto prefs = std::make_unique<platform::MemoryPreferenceStore>();
        // Enough for many hands, few enough that doubled bets run into the daily offer.
        prefs->setInt(cardova::GameGlobal::PLAYERCOIN, 5000);
        platform::Services services;
        services.prefs = std::move(prefs);
        services.random = std::make_unique<platform::StdRandom>(20261223);
        engine = std::make_unique<platform::Engine>(std::move(services));
        cardova::content::registerScenes(*engine);
        engine->loadSceneNow("MenuScene");
        input = std::make_unique<cardova::app::InputRouter>(*engine);
        for (const auto& root : engine->scene().roots()) watchButtons(*root);
        ASSERT_GT(buttons.size(), 20u);
    }

    void TearDown() override {
        input.reset();
        engine.reset();
        cardova::GameGlobal::resetStatics();
    }

    // Every button notes a press that reaches it from outside the popup on top when the event came.
    void watchButtons(GameObject& g) {
        if (auto* b = g.get<platform::Button>()) {
            buttons.push_back(g.ref());
            b->onClick([this, obj = g.ref()] {
                ++presses;
                const GameObject* popup = popupAtEvent.get();
                if (popup) ++pressesWithAPopupOpen;
                if (popup && obj && !within(*obj, *popup))
                    violations.push_back(obj->name() + " pressed under " + popup->name());
            });
        }
        for (std::size_t i = 0; i < g.childCount(); ++i) watchButtons(g.child(i));
    }

    // Queues one player event, with a look at the popups just before it acts.
    void event(const std::function<void(cardova::app::InputRouter&)>& what) {
        engine->input().post([this] {
            const GameObject* top = topmostOpenPopup(engine->scene());
            popupAtEvent = top ? const_cast<GameObject*>(top)->ref() : platform::Ref<GameObject>();
            if (top) ++eventsUnderPopups;
        });
        what(*input);
    }

    void frame() {
        engine->frame(kFrame);
        platform::Input::endFrame();
        ++frames;
    }

    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<cardova::app::InputRouter> input;
    std::vector<platform::Ref<GameObject>> buttons;
    platform::Ref<GameObject> popupAtEvent;
    std::vector<std::string> violations;
    int presses = 0, pressesWithAPopupOpen = 0, eventsUnderPopups = 0, frames = 0;
};

TEST_F(RandomPopupPresses, NoPressReachesUnderAnOpenPopupAndTheTableNeverGetsStuck) {
    const SDL_Keycode keys[] = {SDLK_RETURN, SDLK_SPACE, SDLK_h, SDLK_s, SDLK_d, SDLK_p, SDLK_r, SDLK_PLUS, SDLK_MINUS};
    std::mt19937 rng(7);
    auto chance = [&](unsigned in) { return rng() % in == 0; };
    const int kFrames = 36000;  // ten minutes of play
    // Enter mashed while the table slides in, from the very first time it shows: the first frame
    // of a screen is when its components have not run yet.
    int mashUntil = 40;
    event([](auto& in) { in.press("PlayButton"); });
    TablePhase phase = TablePhase::Idle;
    int phaseSince = 0, hands = 0, popupsOpened = 0;
    const GameObject* lastTop = nullptr;

    for (int f = 0; f < kFrames; ++f) {
        if (f < mashUntil) {
            event([](auto& in) { in.keyDown(SDLK_RETURN); });
            event([](auto& in) { in.keyUp(SDLK_RETURN); });
        } else if (chance(3)) {
            const GameObject* target = buttons[rng() % buttons.size()].get();
            switch (rng() % 6) {
                case 0:
                case 1:
                    if (target) event([name = target->name()](auto& in) { in.press(name); });
                    break;
                case 2: {
                    SDL_Keycode k = keys[rng() % std::size(keys)];
                    event([k](auto& in) { in.keyDown(k); });
                    event([k](auto& in) { in.keyUp(k); });
                    break;
                }
                case 3:
                    // A tap on some button, whether or not anything lies over it.
                    if (target) {
                        platform::Vec2 p{target->position().x, target->position().y};
                        event([p](auto& in) { in.pointerDown(p); });
                        event([p](auto& in) { in.pointerUp(p); });
                    }
                    break;
                case 4: {
                    platform::Vec2 p{static_cast<float>(static_cast<int>(rng() % 1080) - 540),
                                     static_cast<float>(static_cast<int>(rng() % 1920) - 960)};
                    event([p](auto& in) { in.pointerDown(p); });
                    event([p](auto& in) { in.pointerUp(p); });
                    break;
                }
                case 5:
                    event([](auto& in) { in.press("PlayButton"); });
                    mashUntil = f + 40;
                    break;
            }
        }
        frame();

        const GameObject* top = topmostOpenPopup(engine->scene());
        if (top && top != lastTop) ++popupsOpened;
        lastTop = top;
        GamePlayHUD* table = engine->findObjectOfType<GamePlayHUD>();
        const TablePhase now = table ? table->phase() : TablePhase::Idle;
        if (now != phase) {
            if (now == TablePhase::Idle) ++hands;
            phase = now;
            phaseSince = f;
        }
        const float lasted = static_cast<float>(f - phaseSince) * kFrame;
        // Dealing, the dealer's draws and a surrender run by themselves: they end in seconds.
        ASSERT_FALSE(now != TablePhase::Idle && now != TablePhase::PlayerTurn && lasted > 15)
            << "the table is stuck in phase " << static_cast<int>(now) << " since frame " << phaseSince << "\n"
            << cardova::app::dumpScreen(engine->scene());
        // On the player's turn the controls are there once nothing lies over them.
        if (now == TablePhase::PlayerTurn && !top && lasted > 3 && table && table->gameObject().activeInHierarchy()) {
            const std::string screen = cardova::app::dumpScreen(engine->scene());
            ASSERT_TRUE(screen.find("button StandButton") != std::string::npos)
                << "the player's turn without its controls since frame " << phaseSince << "\n" << screen;
        }
        ASSERT_TRUE(violations.empty()) << violations.front() << " at frame " << f;
    }
    // The run reached what it is about.
    EXPECT_GT(hands, 20);
    EXPECT_GT(popupsOpened, 10);
    EXPECT_GT(eventsUnderPopups, 300);
    EXPECT_GT(pressesWithAPopupOpen, 10);
    ::testing::Test::RecordProperty("hands", hands);
    ::testing::Test::RecordProperty("popups_opened", popupsOpened);
    ::testing::Test::RecordProperty("presses", presses);
}

}  // namespace
