#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/RecordTable.h"

namespace cardova {

// One settled (or surrendered) hand as the history keeps it.
struct HandRecord {
    std::string time;         // UTC, "2026-12-23T10:43:17Z"
    int stake = 0;            // every stake the hand took (two for a split, doubled for a double down)
    std::string playerCards;  // "8S 3H", a split as "8S 3H | 8D KC"
    std::string dealerCards;  // "KD 7C"; a hole card the player never saw is "??"
    // "win", "blackjack", "push", "loss", "bust" or "surrender"; a split as "win/bust".
    std::string result;
    int payout = 0;   // what the hand returned
    int balance = 0;  // the coins after it
    int moves = 0;    // the decisions the player made
    std::optional<int> movesMatched;  // how many were the advisor's best; unknown until worked out
};

// The hand history: a record table beside the keys, the newest 10,000 hands.
namespace handHistory {

inline constexpr std::size_t kCap = 10000;
// Held in memory besides the file: far more than the hands still waiting for
// their rating, which complete their records, and than the chart draws.
inline constexpr std::size_t kInMemory = 256;
const platform::RecordTableLayout& layout();

// The history of the running game's store.
platform::RecordTable& table();
std::int64_t add(platform::RecordTable& table, const HandRecord& hand);
// The advisor's verdict on a hand already kept; false when it is not kept any more.
bool setMatched(platform::RecordTable& table, std::int64_t id, int movesMatched);
std::optional<HandRecord> read(const platform::Record& record);

struct Summary {
    int hands = 0;
    // Each hand of a split counts on its own.
    int wins = 0, pushes = 0, losses = 0, naturals = 0, surrenders = 0;
    std::int64_t biggestWin = 0;  // the best net result of one hand
    std::int64_t net = 0;         // payouts less stakes
    int movesRated = 0, movesMatched = 0;
    // The balance before the first of the last chartHands hands, then after each of them, oldest first.
    std::vector<int> balances;
};
Summary summarize(const platform::RecordTable& table, std::size_t chartHands = 200);

}  // namespace handHistory
}  // namespace cardova
