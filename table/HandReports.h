#pragma once
#include "platform/Event.h"
#include "platform/Ref.h"
#include "table/Outcomes.h"

namespace cardova {

class GamePlayScreen;

// Sends a settled hand's steps out: statistics and missions to MainApp, the
// payout to the betting side, the experience grant to the player record.
class HandReports {
public:
    // Raised with each step just before it goes out, in order.
    platform::Event<const HandStep&> sending;

    void send(const HandStep& step, const platform::Ref<GamePlayScreen>& screen);
    void sendAll(const Settlement& s, const platform::Ref<GamePlayScreen>& screen);
};

}  // namespace cardova
