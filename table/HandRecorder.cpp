/*
 * Follows the table's moves and outcomes and writes finished hands to the hand history. Each move
 * is put to the advisor's worker, whose answer comes back to verdict() by hand serial and decision
 * index. An outcome is only remembered when it is raised; beforeCommit() adds the record and moves
 * on to the next serial. Whichever comes last, the record or the final verdict, lets
 * completeIfRated() fill in the count of matched moves.
 */
#include "table/HandRecorder.h"

#include <cstdio>
#include <string>

#include "betting/GamePlayScreen.h"
#include "betting/Payout.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "player/GameGlobal.h"
#include "player/HandHistory.h"
#include "table/AdvisorWorker.h"
#include "table/Card.h"
#include "table/GamePlayHUD.h"

namespace cardova {

namespace {

using platform::GameObject;
using platform::Ref;

// "10H", "KS": what the history shows of a card.
std::string cardText(const Card& c) {
    static const char* ranks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    static const char* suits[] = {"S", "H", "C", "D"};
    const auto r = static_cast<std::size_t>(c.cardName);
    const auto s = static_cast<std::size_t>(c.cardType);
    // A rank or suit outside its table prints as "?" instead of reading past the array; a negative
    // value turns into a huge index and fails the same test.
    return std::string(r < 13 ? ranks[r] : "?") + (s < 4 ? suits[s] : "?");
}

std::string cardsIn(const Ref<GameObject>& hand, bool holeUnseen = false) {
    std::string out;
    std::size_t n = 0;
    if (const GameObject* h = hand.get())
        for (const auto& child : h->children())
            if (const Card* c = child->get<Card>()) {
                if (!out.empty()) out += ' ';
                out += holeUnseen && n == 1 ? std::string("??") : cardText(*c);
                ++n;
            }
    return out;
}

const char* resultText(HandResult r) {
    switch (r) {
        case HandResult::Won: return "win";
        case HandResult::Push: return "push";
        case HandResult::Lost: return "loss";
        case HandResult::Bust: return "bust";
    }
    return "loss";
}

std::string utcNow() {
    const platform::CivilTime t = platform::civilOf(platform::DateTime::nowUtcTicks());
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return out;
}

// The first card object of the dealer's row: a new deal replaces it.
Ref<GameObject> upCardOf(const GamePlayHUD& t) {
    if (GameObject* h = t.dealerCards.get())
        for (const auto& child : h->children())
            if (child->get<Card>()) return child->ref();
    return {};
}

}  // namespace

HandRecorder::HandRecorder() = default;
HandRecorder::~HandRecorder() = default;

void HandRecorder::Start() {
    GamePlayHUD* t = table.get();
    if (!t) {
        platform::Log::error("the hand history has no table to follow");
        return;
    }
    moves_ = listen(t->moveTaken, [this](Move m) { onMove(m); });
    outcomes_ = listen(t->reports.settled, [this](const HandOutcome& o) { onOutcome(o); });
    connectHistory(true);  // a recorder of an earlier scene may have held it
}

// Without evenIfTaken a hook that is already set stays, whoever set it. The hook looks its
// recorder up at each commit, so it does nothing once the reference no longer resolves.
void HandRecorder::connectHistory(bool evenIfTaken) {
    platform::RecordTable& history = handHistory::table();
    if (history.beforeCommit && !evenIfTaken) return;
    history.beforeCommit = [self = ref<HandRecorder>()] {
        if (HandRecorder* r = self.get()) r->beforeCommit();
    };
}

// To be called after every change to the decisions or their verdicts. The hold is taken once and
// kept until the count is back at zero, however many moves are waiting.
void HandRecorder::holdWhileUnrated() {
    if (unrated() == 0)
        ratingHold_.release();
    else if (!ratingHold_.held())
        ratingHold_ = platform::WaitHold("the rating of a move");
}

// Counts over the hand in play and the earlier ones still kept, so one late verdict of an old hand
// is enough to keep the hold.
std::size_t HandRecorder::unrated() const {
    std::size_t n = 0;
    for (const auto& [serial, hand] : hands_)
        for (const Decision& d : hand.decisions) n += d.matched ? 0 : 1;
    return n;
}

void HandRecorder::onMove(Move move) {
    GamePlayHUD* t = table.get();
    if (!t) return;
    // A hand called off without a settlement leaves its decisions behind.
    const Ref<GameObject> up = upCardOf(*t);
    // A different first card in the dealer's row means a new deal. The serial only moves on at a
    // commit, so an entry without a record would otherwise pass its decisions on to the new hand.
    if (dealtBy_.get() != up.get()) {
        if (auto it = hands_.find(serial_); it != hands_.end() && !it->second.record) hands_.erase(it);
        dealtBy_ = up;
    }
    Hand& hand = hands_[serial_];
    const TableView view = t->tableView();
    // The double down arrives once its button is gone, so the move made is
    // added back; with the controls still moving the rules alone say what was open.
    MoveSet allowed = t->movesOpenNow(view);
    if (allowed.empty()) allowed = movesAllowedBy(view);
    allowed.add(move);
    // Stored unrated before the question goes out, so the hold already counts it. Decisions are
    // only ever appended, which keeps the index captured below pointing at this entry.
    hand.decisions.push_back({move, std::nullopt});
    holdWhileUnrated();
    if (!worker_) worker_ = AdvisorWorker::shared();
    worker_->ask(
        view, allowed,
        [self = ref<HandRecorder>(), serial = serial_, index = hand.decisions.size() - 1](std::optional<Advice> a) {
            if (HandRecorder* r = self.get()) r->verdict(serial, index, std::move(a));
        },
        false);
}

void HandRecorder::onOutcome(const HandOutcome& outcome) {
    if (outcome.calledOff) return;  // a hand called off for want of cards is no hand
    outcome_ = outcome;
    settled_ = true;
    connectHistory();  // the store may have been replaced since the start
}

// Runs at each commit of the history store and acts only when a hand has ended since the last one.
void HandRecorder::beforeCommit() {
    if (!settled_) return;
    // Creates an empty entry for a hand that ended without a decision, such as a natural; it is
    // then completed at once with 0 moves matched.
    Hand& hand = hands_[serial_];
    keep(hand);
    // Later moves open a new entry from here on, while the finished hand keeps its old number for
    // late verdicts. With serial_ now at 70, hands numbered 5 or lower are dropped below and hand
    // 6 still waits.
    const std::uint64_t serial = serial_++;
    dealtBy_ = {};
    settled_ = false;
    completeIfRated(serial);
    // Hands long gone stop waiting: their records keep moves_matched empty.
    while (!hands_.empty() && hands_.begin()->first + kHandsWaiting < serial_) hands_.erase(hands_.begin());
    holdWhileUnrated();  // a dropped hand waits for nothing
}

// Without a table or its betting screen no record is made; the hand then stays unrecorded until it
// falls out of the waiting range.
void HandRecorder::keep(Hand& hand) {
    const GamePlayHUD* t = table.get();
    const GamePlayScreen* bet = t ? t->gamePlayScreen.get() : nullptr;
    if (!t || !bet) return;
    const HandOutcome& o = outcome_;
    const SideOutcome& side = o.sides[0];
    HandRecord r;
    r.time = utcNow();
    // Both sides of a split are summed, to match the payout, which also covers the whole hand.
    r.stake = static_cast<int>(o.staked());
    r.payout = o.returned;
    r.balance = platform::PlayerPrefs::GetInt(GameGlobal::PLAYERCOIN);
    r.moves = static_cast<int>(hand.decisions.size());
    // After a surrender the hole card is written as unseen.
    r.dealerCards = cardsIn(t->dealerCards, side.surrendered);
    if (o.split()) {
        r.playerCards = cardsIn(t->playerCardSplit_1) + " | " + cardsIn(t->playerCardSplit_2);
        r.result = std::string(resultText(o.sides[0].result)) + "/" + resultText(o.sides[1].result);
    } else {
        r.playerCards = cardsIn(t->playerCards);
        r.result = side.surrendered ? "surrender" : side.natural ? "blackjack" : resultText(side.result);
    }
    // The id kept here lets completeIfRated() find the same record again when verdicts arrive
    // after this commit.
    hand.record = handHistory::add(handHistory::table(), r);
}

// The hand may have been dropped while the advisor was working, so an unknown serial or index is
// ignored.
void HandRecorder::verdict(std::uint64_t serial, std::size_t index, std::optional<Advice> advice) {
    auto it = hands_.find(serial);
    if (it == hands_.end() || index >= it->second.decisions.size()) return;
    Decision& d = it->second.decisions[index];
    // A move the advisor could not rate counts as played well: it is not the player's fault.
    d.matched = !advice || advice->valueOf(d.chosen) >= advice->valueOf(advice->best) - 1e-9;
    // This may erase the hand, so `d` and `it` must not be used after it.
    completeIfRated(serial);
    holdWhileUnrated();
}

// Does nothing until the hand has its record and a verdict for every decision, so it can be called
// after either arrives. A completed hand is erased, which keeps its record from being filled in
// twice.
void HandRecorder::completeIfRated(std::uint64_t serial) {
    auto it = hands_.find(serial);
    if (it == hands_.end() || !it->second.record) return;
    int matched = 0;
    for (const Decision& d : it->second.decisions) {
        if (!d.matched) return;
        matched += *d.matched ? 1 : 0;
    }
    handHistory::setMatched(handHistory::table(), *it->second.record, matched);
    hands_.erase(it);
}

}  // namespace cardova
