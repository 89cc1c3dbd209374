// Every way coins, levels and experience reach the player, pressed through by
// an impatient player: level-ups at the table, missions, the daily offer from
// home and from the table, and hands with splits and doubles. Buttons and
// keys (never Escape) come at random moments; once nothing is pressed for a
// while, every coin, level and experience figure on view must be the saved
// one, and no reward token may be left on the screen, on either screen.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "player/GameGlobal.h"
#include "betting/GamePlayScreen.h"
#include "platform/ads/FakeAdvertClient.h"
#include "support/GameRun.h"
#include "support/SavedFigures.h"

namespace cardova {
namespace {

using testing::GameRun;
using testing::RunStart;
using testing::phone;
using testing::disagreements;

// Closes whatever popup is open, as a player taps through them.
void closePopups(GameRun& run) {
    for (int i = 0; i < 6; ++i) {
        bool any = false;
        for (const char* name : {"AdVideoCloseButton", "CloseButton", "ContinueButton"})
            if (run.visible(name)) any = run.tap(name) || any;
        run.run(1.0f);
        if (!any) return;
    }
}

const char* const kButtons[] = {
    // The rewards and their ways out.
    "LevelUpCollectButton", "CloseButton", "ContinueButton", "CollectMission1", "CollectMission2", "CollectMission3",
    "MissionButton", "AdButton", "WatchButton", "AdVideoCloseButton", "CollectButton", "ProfileButton",
    // Between the screens and at the table.
    "PlayButton", "BackButton", "DealButton", "HitButton", "StandButton", "DoubleDownButton", "SplitButton",
    "Bet2XButton", "PlusBetButton", "SurrenderButton"};
const SDL_Keycode kKeys[] = {SDLK_RETURN, SDLK_SPACE, SDLK_h, SDLK_s, SDLK_d, SDLK_p, SDLK_r, SDLK_PLUS, SDLK_MINUS};
const char* const kRanks[] = {"TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT",
                              "NINE", "TEN", "JACK", "QUEEN", "KING", "ACE"};

TEST(RewardFlows, EveryFigureOnViewComesToRestOnTheSavedValuesWhateverIsPressed) {
    int episodes = 0, splits = 0, doubles = 0, levelUps = 0, missionCollects = 0, offerCollects = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        const int level = 1 + static_cast<int>(rng() % 4);
        RunStart start;
        start.seed = seed;
        // One win (or a blackjack) from the next level, every mission done or one hand away,
        // and coins from a few bets (the daily offer opens at the table) to plenty.
        start.saved = {{GameGlobal::PLAYERLEVEL, level},
                       {GameGlobal::PLAYERXP, GameGlobal::requiredXP(level) - (rng() % 2 ? 10 : 20)},
                       {GameGlobal::PLAYERCOIN, std::vector<int>{45, 160, 2000}[rng() % 3]},
                       {GameGlobal::MISSION_1, 10}, {GameGlobal::MISSION_REQRD_1, 10},
                       {GameGlobal::MISSION_2, 19}, {GameGlobal::MISSION_REQRD_2, 20},
                       {GameGlobal::MISSION_3, 20}, {GameGlobal::MISSION_REQRD_3, 20}};
        GameRun run(phone(start));
        run.deck().inPool = false;
        std::ostringstream log;
        ++episodes;
        const int startLevel = level;
        const auto levelUp = [&] { return run.stored(GameGlobal::PLAYERLEVEL) > startLevel; };

        for (int f = 0; f < 60 * 25; ++f) {
            // Half of the hands deal the player a pair.
            if (run.deck().cards.empty()) {
                const char* pair = kRanks[rng() % 13];
                const bool paired = rng() % 2 == 0;
                for (int i = 0; i < 8; ++i)
                    run.deck().cards.emplace_back(paired && (i == 0 || i == 2) ? pair : kRanks[rng() % 13]);
            }
            if (rng() % 7 == 0) {
                if (rng() % 4 == 0) {
                    const SDL_Keycode k = kKeys[rng() % std::size(kKeys)];
                    log << f << ":key" << k << " ";
                    run.key(k);
                } else {
                    // Mostly what is there to press, so the rewards are reached.
                    std::vector<const char*> there;
                    for (const char* b : kButtons)
                        if (run.visible(b)) there.push_back(b);
                    const char* name = there.empty() || rng() % 4 == 0 ? kButtons[rng() % std::size(kButtons)]
                                                                       : there[rng() % there.size()];
                    log << f << ":" << name << " ";
                    run.tapLater(name);
                }
            }
            // The advert network loads at once; a video is watched to the end or closed early.
            if (auto* ads = dynamic_cast<platform::FakeAdvertClient*>(run.engine().services().adverts.get())) {
                ads->completeLoads(true);
                if (ads->videoShowing() && rng() % 20 == 0) ads->finishVideo(rng() % 4 != 0);
            }
            const int coins = run.stored(GameGlobal::PLAYERCOIN);
            const GamePlayHUD* table = run.table();
            const bool wasSplit = table && table->issplitClicked;
            const bool wasDoubled = table && table->isDoubleDownClicked;
            run.step();
            if (table && !wasSplit && table->issplitClicked) ++splits;
            if (table && !wasDoubled && table->isDoubleDownClicked) ++doubles;
            if (run.stored(GameGlobal::PLAYERCOIN) == coins + 1000) ++offerCollects;
        }
        if (levelUp()) ++levelUps;
        if (run.stored(GameGlobal::MISSION_1) == 0 || run.stored(GameGlobal::MISSION_3) == 0) ++missionCollects;

        // Hands left running end on their own, the count-ups and flights finish.
        run.run(12.0f);
        std::vector<std::string> wrong = disagreements(run);
        // And on the other screen, once the popups are closed.
        closePopups(run);
        run.tap(run.visible("BackButton") ? "BackButton" : "PlayButton");
        run.run(4.0f);
        for (const std::string& w : disagreements(run)) wrong.push_back("after changing screens: " + w);
        if (!wrong.empty()) {
            ADD_FAILURE() << "seed " << seed << ": " << wrong.front() << " (" << wrong.size() << " in all)\n"
                          << "presses: " << log.str() << "\n"
                          << run.dump();
        }
    }
    // The run reached what it is about.
    EXPECT_EQ(episodes, 40);
    EXPECT_GT(levelUps, 3);
    EXPECT_GT(missionCollects, 3);
    EXPECT_GT(offerCollects, 1);
    EXPECT_GT(splits, 1);
    EXPECT_GT(doubles, 1);
}

}  // namespace
}  // namespace cardova
