#pragma once
// The table of the real menu scene on the deterministic clock, with a
// stacked deck and presses by object name, as a player would make them.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "betting/GamePlayScreen.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/GameGlobal.h"
#include "table/Card.h"
#include "support/GameRun.h"
#include "table/GamePlayHUD.h"

namespace cardova {
// Readable steps in failure messages.
inline void PrintTo(const HandStep& s, std::ostream* o) {
    static const char* names[] = {"MATCHPLAYED", "WIN", "PUSH", "BLACKJACK", "mission WIN", "mission BLACKJACK",
                                  "mission WINWITH17PLUS", "onResult", "win XP", "blackjack XP"};
    *o << names[static_cast<int>(s.kind)];
    if (s.kind == StepKind::Payout) *o << "(" << s.multiplier << ")";
}
}  // namespace cardova

namespace cardova::testing {

inline constexpr float kFrame = 1.0f / 60;

// Ranks as the stacked deck names them.
inline std::optional<CardName> rankNamed(const std::string& rank) {
    for (int r = 0; r < kRankCount; ++r)
        if (cardNameText(static_cast<CardName>(r)) == rank) return static_cast<CardName>(r);
    return std::nullopt;
}

// The menu scene of GameRun with the table open, as a fixture.
class TableFixture : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    void open(int startCoins = 0) {
        RunStart start;
        start.seed = seed;
        start.storeFile = storeFile;
        start.deck = &deck;
        if (startCoins > 0) start.saved[GameGlobal::PLAYERCOIN] = startCoins;
        run = std::make_unique<GameRun>(start);
        engine = &run->engine();
        run->step(5);  // a tenth of a second with the run's first frame
        ASSERT_TRUE(press("PlayButton"));
        step(1.0f);
        table = engine->findObjectOfType<GamePlayHUD>();
        ASSERT_NE(table, nullptr) << "the table did not open";
        betting = table->gamePlayScreen.get();
        ASSERT_NE(betting, nullptr);
        recording = table->reports.sending.listen([this](const HandStep& s) { steps.push_back(s); });
    }

    void TearDown() override {
        recording.reset();
        table = nullptr;
        betting = nullptr;
        engine = nullptr;
        run.reset();
    }

    // A new run on the same store, the deck stacked and DEAL pressed.
    void dealAfresh(const std::vector<std::string>& cards) {
        TearDown();
        open();
        stack.assign(cards.begin(), cards.end());
        ASSERT_TRUE(press("DealButton"));
    }

    // At each turn, one press and a frame for it to act.
    void playTurns(const std::vector<std::string>& buttons) {
        for (const auto& p : buttons) {
            ASSERT_TRUE(waitForTurn()) << p;
            ASSERT_TRUE(press(p)) << p;
            step(kFrame);
        }
    }

    void step(float seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) engine->frame(kFrame);
    }

    platform::GameObject* find(const std::string& name) const { return engine->scene().find(name); }

    bool shown(const std::string& name) const {
        platform::GameObject* o = find(name);
        return o && o->activeInHierarchy();
    }

    bool press(const std::string& name) {
        platform::GameObject* o = find(name);
        if (!o) {
            ADD_FAILURE() << "no object named " << name;
            return false;
        }
        platform::Button* b = o->get<platform::Button>();
        return b && b->press();
    }

    std::string label(const std::string& name) const {
        platform::GameObject* o = find(name);
        platform::Text* t = o ? o->get<platform::Text>() : nullptr;
        return t ? t->text : "<none>";
    }

    // Steps until the player may act, as a player waits for the buttons.
    bool waitForTurn(float limit = 10) {
        for (float t = 0; t < limit; t += kFrame) {
            if (table->canTakePlayerAction()) return true;
            if (table->phase() == TablePhase::Idle) return false;
            engine->frame(kFrame);
        }
        return false;
    }

    // At each turn, one press, as a player waits for the buttons.
    void pressInTurn(const std::vector<std::string>& buttons) {
        for (const auto& p : buttons) {
            ASSERT_TRUE(waitForTurn()) << p;
            ASSERT_TRUE(press(p)) << p;
        }
    }

    // Frames as a player would wait, giving a worker thread real time; false if nothing came.
    template <class Done>
    bool waitForWorker(Done done, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            engine->frame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Steps until the hand is over and every card has come to rest.
    bool waitForIdle(float limit = 30) {
        for (float t = 0; t < limit; t += kFrame) {
            if (table->phase() == TablePhase::Idle && table->cardsAtRest()) return true;
            engine->frame(kFrame);
        }
        return false;
    }

    int stored(const std::string& key) const { return engine->prefs().getInt(key); }

    std::vector<std::string> cardsIn(const platform::Ref<platform::GameObject>& hand) const {
        std::vector<std::string> out;
        if (platform::GameObject* h = hand.get())
            for (const auto& c : h->children())
                if (const Card* card = c->get<Card>()) out.emplace_back(cardNameText(card->cardName));
        return out;
    }

    std::uint64_t seed = 7;
    std::filesystem::path storeFile;  // a saved game that outlives a run; empty: kept in memory
    StackedDeck deck{.cards = {}, .onlyStacked = false, .inPool = true};
    std::deque<std::string>& stack = deck.cards;
    bool& strictDeck = deck.onlyStacked;  // every draw must come from the stack
    std::unique_ptr<GameRun> run;
    platform::Engine* engine = nullptr;  // the run's
    GamePlayHUD* table = nullptr;
    GamePlayScreen* betting = nullptr;
    std::vector<HandStep> steps;
    platform::Subscription recording;  // ends before the table goes
};

}  // namespace cardova::testing
