// Heap use and cost of the frames of a payout: the count-up on the table
// panel's coin label and the experience token in flight.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "betting/GamePlayScreen.h"
#include "content/HomeScreenContent.h"
#include "content/HudPanelContent.h"
#include "content/DailyOfferContent.h"
#include "content/LevelUpScreenContent.h"
#include "content/MenuParts.h"
#include "content/MissionsScreenContent.h"
#include "content/ProfileScreenContent.h"
#include "content/ServiceObjectsContent.h"
#include "effects/CollectionEffectMaker.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "player/GameGlobal.h"
#include "player/UserStatsManager.h"
#include "screens/SubScreenPopup.h"

namespace {

using platform::GameObject;
constexpr float kStep = 1.0f / 60.0f;
// The starting frame and these 50 make 51/60 = 0.85 s, so the last measured frame still falls
// within the count-up.
constexpr int kMeasuredFrames = 50;  // inside the one-second count-up

// Holds a table with its panel, menu and popups, ready to pay out. The objects belong to the
// engine's scene, so `screen` is a borrowed pointer that must not be used after `engine` is gone.
struct PayoutScene {
    platform::Engine engine;
    cardova::GamePlayScreen* screen = nullptr;

    PayoutScene() {
        // Static game state outlives an engine, so it is reset before the new scene's objects are
        // built.
        cardova::GameGlobal::resetStatics();
        engine.buildScene("Money", [&](platform::Scene&) {
            using namespace cardova::content;
            ServiceObjects services = buildServiceObjects();
            HomeScreenParts home = buildHomeScreen();
            GameObject& table = GameObject::create("GamePlayScreen");
            HudPanelParts panel = buildHudPanel(table, "TableHUD", {0, 840});
            screen = &table.add<cardova::GamePlayScreen>();
            screen->gamePlayHud = panel.stats;
            screen->currentBetAmount = GameObject::create("CurrentBetAmount", &table).add<platform::Text>().ref<platform::Text>();

            GameObject& spot = GameObject::create("BetSpot", &table);
            GameObject& holder = GameObject::create("XPEffect", &table);
            GameObject& token = GameObject::create("Token", &holder);
            token.add<platform::Image>();
            token.SetActive(false);
            auto& maker = holder.add<cardova::CollectionEffectMaker>();
            maker.resourceTemplate = token.ref();
            maker.startPos = spot.ref();
            maker.endPos = panel.xpIcon;
            maker.resourceCount = 1;
            // One token flying for 1.5 s, or 90 frames, is still in the air through all the
            // measured frames.
            maker.traveltime = 1.5f;
            screen->xpAnimMaker = maker.ref<cardova::CollectionEffectMaker>();

            // `screen` is dereferenced here, so the table must be finished first. Braces evaluate
            // left to right, which builds the popup layer after the home screen and the table.
            MenuParts menu{services, home, table.ref(), panel.stats, screen->ref<cardova::GamePlayScreen>(),
                           buildPopupLayer()};
            linkHomeAndTable(menu);
            addProfileScreen(menu);
            addLevelUpScreen(menu);
            addMissionsScreen(menu);
            addDailyOffer(menu);
        });
        engine.frame(kStep);
        // Set after the first frame, so nothing which that frame runs can overwrite the bet.
        screen->currentBet = 1000;
    }
    void frame() { engine.frame(kStep); }
};

void BM_PayoutCountUpFrame(benchmark::State& state) {
    platform::Log::setSink([](platform::LogLevel, std::string_view) {});
    PayoutScene scene;
    std::uint64_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.screen->onResult(1.5f);  // the frame that starts the count-up and the token is not measured
        scene.frame();
        state.ResumeTiming();
        // Read as a difference around the measured frames alone, so heap use while starting or
        // settling a payout stays out of the count.
        const std::uint64_t before = bench::allocationCount();
        for (int i = 0; i < kMeasuredFrames; ++i) scene.frame();
        allocations += bench::allocationCount() - before;
        frames += kMeasuredFrames;
        state.PauseTiming();
        // 1 + 50 + 60 = 111 frames, or 1.85 s, outlast the 1.5 s flight, so payouts don't overlap
        // between iterations.
        for (int i = 0; i < 60; ++i) scene.frame();  // let the flight and the count-up end
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    // An iteration's time covers 50 frames; counting frames as items makes the reported rate
    // frames per second.
    state.SetItemsProcessed(frames);
    platform::Log::setSink(nullptr);
}
BENCHMARK(BM_PayoutCountUpFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
