/*
 * Stores played hands as rows of a saved table and turns them back into records and totals. add()
 * writes a hand as a row, setMatched() fills in its rating afterwards, read() converts a row back,
 * and summarize() folds the readable rows into totals and a balance line. These take the table or
 * row as an argument, so they work on any table with this layout; table() fetches the saved one.
 */
#include "player/HandHistory.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <utility>

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace cardova::handHistory {

namespace {

using platform::RecordColumn;
using platform::RecordValue;
using Type = RecordColumn::Type;

// Each value is an index into a row's cells, so the order here must match the columns in layout();
// a new column needs the same place in both.
enum Col : std::size_t { Time, Stake, PlayerCards, DealerCards, Result, Payout, Balance, Moves, MovesMatched, BestPlay };

// Clears ok on a wrong type but never sets it, so one flag can gather the outcome of several
// reads.
std::int64_t number(const RecordValue& v, bool& ok) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
    ok = false;
    return 0;
}

// Text of the wrong type reads as empty and, unlike a missing number, does not reject the record.
std::string words(const RecordValue& v) {
    const auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

// Stops at the limits of int instead of wrapping: 3000000000 becomes 2147483647.
int clampInt(std::int64_t v) {
    return static_cast<int>(std::max<std::int64_t>(INT32_MIN, std::min<std::int64_t>(INT32_MAX, v)));
}

}  // namespace

const platform::RecordTableLayout& layout() {
    static const platform::RecordTableLayout s{"hand_history",
                                             {{"time", Type::Text},
                                              {"stake", Type::Integer},
                                              {"player_cards", Type::Text},
                                              {"dealer_cards", Type::Text},
                                              {"result", Type::Text},
                                              {"payout", Type::Integer},
                                              {"balance_after", Type::Integer},
                                              {"moves", Type::Integer},
                                              {"moves_matched", Type::Integer},
                                              {"best_play", Type::Integer}},
                                             kCap,
                                             kInMemory};
    return s;
}

platform::RecordTable& table() { return platform::PlayerPrefs::Records(layout()); }

std::int64_t add(platform::RecordTable& t, const HandRecord& h) {
    std::vector<RecordValue> cells(layout().columns.size());
    cells[Time] = h.time;
    cells[Stake] = std::int64_t{h.stake};
    cells[PlayerCards] = h.playerCards;
    cells[DealerCards] = h.dealerCards;
    cells[Result] = h.result;
    cells[Payout] = std::int64_t{h.payout};
    cells[Balance] = std::int64_t{h.balance};
    cells[Moves] = std::int64_t{h.moves};
    // The two rating cells are written together or not at all, so an unrated hand is not stored as
    // one with no matches.
    if (h.movesMatched) {
        cells[MovesMatched] = std::int64_t{*h.movesMatched};
        // 5 matches in 5 moves give 1, 4 in 5 give 0; a hand without moves and 0 matches also
        // gives 1.
        cells[BestPlay] = std::int64_t{*h.movesMatched == h.moves ? 1 : 0};
    }
    return t.append(std::move(cells));
}

bool setMatched(platform::RecordTable& t, std::int64_t id, int movesMatched) {
    const platform::Record* r = t.find(id);
    if (!r) return false;
    bool ok = true;
    // Read before the first update, so r is not used once the table has changed.
    const std::int64_t moves = number(r->cells[Moves], ok);
    t.update(id, MovesMatched, std::int64_t{movesMatched});
    // BestPlay is derived from the two counts, so it has to follow each change of MovesMatched. If
    // the stored moves are not a number it becomes 0.
    return t.update(id, BestPlay, std::int64_t{ok && movesMatched == moves ? 1 : 0});
}

std::optional<HandRecord> read(const platform::Record& r) {
    // The reads below index the cells by column without a check of their own.
    if (r.cells.size() != layout().columns.size()) return std::nullopt;
    bool ok = true;
    HandRecord h;
    h.time = words(r.cells[Time]);
    h.stake = clampInt(number(r.cells[Stake], ok));
    h.playerCards = words(r.cells[PlayerCards]);
    h.dealerCards = words(r.cells[DealerCards]);
    h.result = words(r.cells[Result]);
    h.payout = clampInt(number(r.cells[Payout], ok));
    h.balance = clampInt(number(r.cells[Balance], ok));
    h.moves = clampInt(number(r.cells[Moves], ok));
    if (!ok) return std::nullopt;
    // A flag of its own: a missing rating is normal and leaves movesMatched empty, while the
    // numbers above are required.
    bool known = true;
    const std::int64_t matched = number(r.cells[MovesMatched], known);
    if (known) h.movesMatched = clampInt(matched);
    return h;
}

Summary summarize(const platform::RecordTable& t, std::size_t chartHands) {
    Summary s;
    // The chart's hands, each as the balance before it and after it, newest last.
    std::deque<std::pair<int, int>> chart;
    bool anyWin = false;
    t.forEach([&](const platform::Record& record) {
        const std::optional<HandRecord> h = read(record);
        if (!h) return;  // a record missing its numbers counts for nothing
        ++s.hands;
        // A stake of 100 with a payout of 250 nets 150, and with a payout of 0 it nets -100. The
        // payout is widened first, so the subtraction cannot overflow an int.
        const std::int64_t net = std::int64_t{h->payout} - h->stake;
        s.net += net;
        if (net > 0 && (!anyWin || net > s.biggestWin)) {
            s.biggestWin = net;
            anyWin = true;
        }
        std::size_t from = 0;
        // Walks the parts between slashes: "win/bust" adds one win and one loss, though hands rose
        // by only one. At the last part end is the text's size, so from passes it and the loop
        // stops.
        while (from <= h->result.size()) {
            const std::size_t end = std::min(h->result.find('/', from), h->result.size());
            const std::string part = h->result.substr(from, end - from);
            if (part == "win") ++s.wins;
            else if (part == "blackjack") ++s.wins, ++s.naturals;
            else if (part == "push") ++s.pushes;
            else if (part == "loss" || part == "bust") ++s.losses;
            else if (part == "surrender") ++s.surrenders;
            from = end + 1;
        }
        if (h->movesMatched) {
            s.movesRated += h->moves;
            // Capped at the hand's moves, so the matched total cannot exceed the rated one.
            s.movesMatched += std::min(*h->movesMatched, h->moves);
        }
        if (chartHands == 0) return;
        // Keeps just the last chartHands records visited, so the order of forEach decides which
        // hands are charted.
        if (chart.size() == chartHands) chart.pop_front();
        // A balance of 1150 after a net of 150 means the hand began at 1000.
        chart.emplace_back(clampInt(std::int64_t{h->balance} - net), h->balance);
    });
    // The line starts where the first hand shown started from.
    if (!chart.empty()) s.balances.push_back(chart.front().first);
    // N hands give N + 1 points: a hand from 1000 to 1150 and one ending at 1050 give 1000, 1150,
    // 1050.
    for (const auto& hand : chart) s.balances.push_back(hand.second);
    return s;
}

}  // namespace cardova::handHistory
