#pragma once
// The real menu scene as a player has it: saved values put in the store
// before the start, a deck that can be stacked, presses, keys and waits that
// go through the same input path as the window, and a clock of 1/60 s frames.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ButtonLocator.h"
#include "app/InputRouter.h"
#include "app/ScreenDump.h"
#include "app/VisibleScreen.h"
#include "content/Scenes.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/remote/FakeRemoteConfig.h"
#include "platform/ui/Text.h"
#include "player/GameGlobal.h"
#include "table/Card.h"
#include "table/CardEnums.h"
#include "table/GamePlayHUD.h"

namespace cardova::testing {

struct RunStart {
    std::map<std::string, int> saved;  // keys in the store before the start
    std::uint64_t seed = 7;            // for every draw the stack leaves open
    bool adsOn = true;                 // the remote advert switch
};

class PlayerRun {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit PlayerRun(const RunStart& start = {}) {
        GameGlobal::resetStatics();
        auto prefs = std::make_unique<platform::MemoryPreferenceStore>();
        for (const auto& [key, value] : start.saved) prefs->setInt(key, value);
        platform::Services services;
        services.prefs = std::move(prefs);
        auto remote = std::make_unique<platform::FakeRemoteConfig>();
        remote->set("EnableAd", start.adsOn);
        remote->set("Version", services.version);
        services.remoteConfig = std::move(remote);
        services.random = std::make_unique<platform::ScriptedRandom>(
            [this](int lo, int hi) { return pick(lo, hi); }, start.seed);
        engine_ = std::make_unique<platform::Engine>(std::move(services));
        content::registerScenes(*engine_);
        engine_->loadSceneNow("MenuScene");
        input_ = std::make_unique<app::InputRouter>(*engine_);
        frame();
    }
    ~PlayerRun() {
        input_.reset();
        engine_.reset();
        GameGlobal::resetStatics();
    }
    PlayerRun(const PlayerRun&) = delete;
    PlayerRun& operator=(const PlayerRun&) = delete;

    void frame() {
        engine_->frame(kFrame);
        platform::Input::endFrame();
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) frame();
    }
    // Until the object is shown as a player sees it, then one frame more; false on time-out.
    bool waitFor(const std::string& name, float limit = 10) {
        for (float t = 0; t < limit; t += kFrame) {
            if (visible(name)) {
                frame();
                return true;
            }
            frame();
        }
        return false;
    }
    bool visible(const std::string& name) const {
        app::VisibleScreen screen(engine_->scene());
        platform::GameObject* obj = app::ButtonLocator::find(engine_->scene(), name, &screen);
        return obj && screen.unseen(*obj) == app::Unseen::No;
    }
    // Until the player may hit or stand; false if the hand ends first or on time-out.
    bool waitForTurn(float limit = 10) {
        for (float t = 0; t < limit; t += kFrame) {
            if (GamePlayHUD* hud = table(); hud && hud->canTakePlayerAction()) return true;
            frame();
        }
        return false;
    }
    // A press as the player makes it; it acts in the next frame, which this runs.
    bool press(const std::string& name) {
        bool pressed = false;
        input_->press(name, [&pressed](app::ButtonLocator::Outcome o, const std::string&) {
            pressed = o == app::ButtonLocator::Outcome::Pressed;
        });
        frame();
        return pressed;
    }
    // A press queued for the next frame, whatever it meets.
    void pressLater(const std::string& name) { input_->press(name); }
    void key(SDL_Keycode key) {
        input_->keyDown(key);
        input_->keyUp(key);
    }

    int saved(const std::string& key) const { return engine_->prefs().getInt(key); }
    std::string dump() const { return app::dumpScreen(engine_->scene()); }
    platform::Engine& engine() { return *engine_; }
    const platform::Scene& scene() const { return engine_->scene(); }
    GamePlayHUD* table() const { return engine_->findObjectOfType<GamePlayHUD>(true); }
    // Every component of the type in the scene, shown or not.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> out;
        const auto walk = [&out](const auto& self, const platform::GameObject& g) -> void {
            if (T* t = g.get<T>()) out.push_back(t);
            for (const auto& c : g.children()) self(self, *c);
        };
        for (const auto& root : engine_->scene().roots()) walk(walk, *root);
        return out;
    }

    // The stacked deck: the next draw from the table's full draw pool takes
    // the first undealt card of this rank; an empty stack leaves it to the seed.
    std::deque<std::string> stack;
    bool strictDeck = true;  // a stacked rank must still be in the pool

private:
    std::optional<int> pick(int lo, int hi) {
        GamePlayHUD* hud = engine_ ? table() : nullptr;
        if (!hud || lo != 0 || stack.empty()) return std::nullopt;
        platform::GameObject* pool = hud->randomCardPool.get();
        if (!pool || static_cast<int>(pool->childCount()) != hi) return std::nullopt;
        const std::string rank = stack.front();
        stack.pop_front();
        for (std::size_t i = 0; i < pool->childCount(); ++i) {
            const Card* c = pool->child(i).get<Card>();
            if (c && cardNameText(c->cardName) == rank && !pool->child(i).activeSelf()) return static_cast<int>(i);
        }
        if (strictDeck) ADD_FAILURE() << "no undealt " << rank << " is left in the draw pool";
        return std::nullopt;
    }

    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<app::InputRouter> input_;
};

}  // namespace cardova::testing
