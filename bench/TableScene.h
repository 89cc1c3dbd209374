#pragma once
// The menu scene on the table, headless at 60 frames per second, for the
// benchmarks that play whole hands.
#include <memory>

#include "betting/GamePlayScreen.h"
#include "content/Scenes.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "player/GameGlobal.h"
#include "table/GamePlayHUD.h"

namespace bench {

inline constexpr float kStep = 1.0f / 60.0f;

struct TableScene {
    std::unique_ptr<platform::Engine> engine;
    cardova::GamePlayHUD* table = nullptr;

    TableScene() {
        platform::Log::setSink([](platform::LogLevel, std::string_view) {});
        cardova::GameGlobal::resetStatics();
        platform::Services services;
        auto prefs = std::make_unique<platform::MemoryPreferenceStore>();
        prefs->setInt(cardova::GameGlobal::PLAYERCOIN, 2000000000);
        services.prefs = std::move(prefs);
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
