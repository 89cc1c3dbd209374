/*
 * Keeps the table's two settings in the platform's preference store and tells listeners once a
 * change is saved. Reads ask the store afresh, so no copy here can go stale. The deal speed is
 * checked against the same list when read and when set, so callers get a listed speed whatever
 * number the store holds.
 */
#include "table/TableOptions.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace cardova {

namespace PP = platform::PlayerPrefs;

const std::string TableOptions::DEALSPEED = "CARDOVA_DEALSPEED";
const std::string TableOptions::SOFTTOTALS = "CARDOVA_SOFTTOTALS";

namespace {

bool isDealSpeed(int speed) {
    return std::find(TableOptions::dealSpeeds.begin(), TableOptions::dealSpeeds.end(), speed) !=
           TableOptions::dealSpeeds.end();
}

}  // namespace

int TableOptions::dealSpeed() {
    if (!PP::HasKey(DEALSPEED)) return 1;
    const int speed = PP::GetInt(DEALSPEED, 1);
    if (isDealSpeed(speed)) return speed;
    platform::Log::warning("the saved deal speed ", speed, " is not one of 1, 2, 4; the table deals at 1x");
    return 1;
}

void TableOptions::setDealSpeed(int speed) {
    if (!isDealSpeed(speed)) {
        platform::Log::error("deal speed ", speed, " refused; it stays at ", dealSpeed(), "x");
        return;
    }
    PP::SetInt(DEALSPEED, speed);
    // Raised after the save, so a listener that reads the speed back finds the new one.
    changed().raise();
}

int TableOptions::nextDealSpeed() {
    // dealSpeed() returns only listed speeds, so the search finds one; from 4, the last, at + 1 is
    // the end and the next is 1.
    const auto at = std::find(dealSpeeds.begin(), dealSpeeds.end(), dealSpeed());
    const int next = at + 1 < dealSpeeds.end() ? *(at + 1) : dealSpeeds.front();
    setDealSpeed(next);
    return next;
}

std::string TableOptions::dealSpeedText() { return std::to_string(dealSpeed()) + "x"; }

bool TableOptions::softTotals() { return !PP::HasKey(SOFTTOTALS) || PP::GetInt(SOFTTOTALS, 1) != 0; }

void TableOptions::setSoftTotals(bool on) {
    PP::SetInt(SOFTTOTALS, on ? 1 : 0);
    changed().raise();
}

platform::Event<>& TableOptions::changed() {
    static platform::Event<> event;
    return event;
}

}  // namespace cardova
