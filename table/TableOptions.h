#pragma once
#include <array>
#include <string>

#include "platform/Event.h"

namespace cardova {

// The player's table settings, saved under keys of our own beside the player
// record. The table reads them afresh: the deal speed at each deal, the soft
// totals at each update of a total; a change is also announced on `changed`
// so the labels in view follow at once.
//
// A settings switch binds to these directly: a speed button calls
// nextDealSpeed() and shows dealSpeedText(); a soft-totals toggle calls
// setSoftTotals(on) and shows softTotals().
class TableOptions {
public:
    static const std::string DEALSPEED;   // int 1, 2 or 4; absent is 1
    static const std::string SOFTTOTALS;  // int 1 on, 0 off; absent is on

    static constexpr std::array<int, 3> dealSpeeds{1, 2, 4};

    // 1, 2 or 4. Anything else in the store reads as 1, with a log line.
    static int dealSpeed();
    // Saves one of dealSpeeds; any other value is refused with a log line.
    static void setDealSpeed(int speed);
    // 1 -> 2 -> 4 -> 1; saves and returns the new speed.
    static int nextDealSpeed();
    // "1x", "2x" or "4x", for the switch's caption.
    static std::string dealSpeedText();

    static bool softTotals();
    static void setSoftTotals(bool on);

    // Raised after either setting has been saved.
    static platform::Event<>& changed();
};

}  // namespace cardova
