#pragma once
// The menu scene on the table, headless at 60 frames per second, for the
// benchmarks that play whole hands.
#include <chrono>
#include <memory>
#include <thread>

#include "betting/GamePlayScreen.h"
#include "content/Scenes.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/WaitHold.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "player/GameGlobal.h"
#include "table/GamePlayHUD.h"

namespace bench {

inline constexpr float kStep = 1.0f / 60.0f;

struct TableScene {
    std::unique_ptr<platform::Engine> engine;
    cardova::GamePlayHUD* table = nullptr;

    // The services given (the tests' fakes for those not given), a store in
    // memory unless one is given, and a fixed shuffle.
    explicit TableScene(platform::Services services = {}) {
        platform::Log::setSink([](platform::LogLevel, std::string_view) {});
        cardova::GameGlobal::resetStatics();
        if (!services.prefs) services.prefs = std::make_unique<platform::MemoryPreferenceStore>();
        services.prefs->setInt(cardova::GameGlobal::PLAYERCOIN, 2000000000);
        services.random = std::make_unique<platform::StdRandom>(42);
        engine = std::make_unique<platform::Engine>(std::move(services));
        cardova::content::registerScenes(*engine);
        engine->loadSceneNow("MenuScene");
        frames(6);
        press("PlayButton");
        frames(60);
        table = engine->findObjectOfType<cardova::GamePlayHUD>();
    }
    ~TableScene() { platform::Log::setSink({}); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kStep);
    }
    void press(const char* name) {
        if (platform::GameObject* o = engine->scene().find(name))
            if (auto* b = o->get<platform::Button>()) b->press();
    }
    void untilTurnOrIdle() {
        while (!table->canTakePlayerAction() && table->phase() != cardova::TablePhase::Idle) engine->frame(kStep);
    }
    void untilIdle() {
        while (table->phase() != cardova::TablePhase::Idle) engine->frame(kStep);
    }
    // As a script's clock does: frames until no rating is still worked out; false after a minute of waiting.
    bool untilRated() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (platform::gameWaits().any()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(100));  // the worker may share the core
            engine->frame(kStep);
        }
        return true;
    }
    // Deal, stand as soon as the buttons rest, and let the dealer finish.
    void playHand() {
        press("DealButton");
        untilTurnOrIdle();
        press("StandButton");
        untilIdle();
        frames(60);  // the payout's count-up and tokens
    }
};

}  // namespace bench
