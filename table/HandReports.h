#pragma once
#include "platform/Event.h"
#include "platform/Ref.h"
#include "table/HandOutcome.h"
#include "table/Outcomes.h"

namespace cardova {

class GamePlayScreen;

// Sends a hand's end out: statistics and missions to MainApp, the outcome to
// the betting side (which pays it and shows its net figure) and to whoever
// follows `settled`, the experience grant to the player record. This is the
// only way a hand pays.
class HandReports {
public:
    // Raised with each step just before it goes out, in order.
    platform::Event<const HandStep&> sending;
    // Raised once per hand: at its payout, or after its steps when nothing comes back.
    platform::Event<const HandOutcome&> settled;

    // A settlement's steps in order, the outcome going out at its payout.
    void sendAll(const Settlement& s, const HandOutcome& outcome, const platform::Ref<GamePlayScreen>& screen);
    // A hand that ends with its payout alone: a surrender or a hand called off.
    void settle(const HandOutcome& outcome, const platform::Ref<GamePlayScreen>& screen);

private:
    void send(const HandStep& step);
    void conclude(const HandOutcome& outcome, const platform::Ref<GamePlayScreen>& screen);
};

}  // namespace cardova
