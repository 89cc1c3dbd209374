/*
 * Answers a click on the hint button by taking the table's present position, having the advisor
 * value the open moves and laying the values out in rows. A position without a split is answered
 * inside the click; one with a split goes to the worker and comes back later through answer(). The
 * number in generation_ ties an answer to its question. A move taken, the end of the player's
 * turn, a disable and a click on the shown panel all end in drop(), which makes that number stale.
 */
#include "table/HintPanel.h"

#include <cmath>
#include <string>

#include "platform/Log.h"
#include "services/SoundManager.h"
#include "table/AdvisorWorker.h"
#include "table/GamePlayHUD.h"
#include "table/TableMotion.h"

namespace cardova {

namespace {

using motion::setActive;

// The move as the table's buttons and the help name it.
const char* moveWords(Move move) {
    switch (move) {
        case Move::Stand: return "STAND";
        case Move::Hit: return "HIT";
        case Move::Double: return "DOUBLE DOWN";
        case Move::Split: return "SPLIT";
        case Move::Surrender: return "SURRENDER";
    }
    return "?";
}

// "STAND: you lose 35": what the move gives, on average, for every 100 bet
// (the panel's title says so).
std::string rowText(const MoveValue& mv, bool best) {
    // Rounded before the sign is looked at, so a tiny edge never reads as winning or losing 0:
    // 0.004 gives 0 and breaks even, -0.35 gives -35 and reads "you lose 35".
    const long per100 = std::lround(mv.value * 100);
    std::string text = std::string(moveWords(mv.move)) + ": ";
    if (per100 == 0)
        text += "you break even";
    else
        text += (per100 > 0 ? "you win " : "you lose ") + std::to_string(per100 > 0 ? per100 : -per100);
    return best ? text + "  \u2190 BEST" : text;
}

}  // namespace

HintPanel::HintPanel() = default;
HintPanel::~HintPanel() = default;

void HintPanel::Start() {
    setActive(panel, false);
    if (GamePlayHUD* t = table.get()) {
        moves_ = listen(t->moveTaken, [this](Move m) { onMove(m); });
        phases_ = listen(t->phaseChanged, [this](TablePhase p) { onPhase(p); });
        // The subscription reports only later changes, so the present phase is applied once by
        // hand to set the button.
        onPhase(t->phase());
    } else {
        platform::Log::error("the hint has no table to read");
    }
}

void HintPanel::onPhase(TablePhase phase) {
    const bool turn = phase == TablePhase::PlayerTurn;
    if (platform::Button* b = hintButton.get()) b->gameObject().SetActive(turn);
    if (!turn && (asked_ || advice_)) drop();
}

void HintPanel::OnDisable() { drop(); }

// Both are checked because the panel object can be inactive while the advice is still kept.
bool HintPanel::shown() const { return advice_.has_value() && panel && panel->activeSelf(); }

std::string HintPanel::dumpLine() const { return shown() ? hintLine(*advice_) : std::string(); }

void HintPanel::onHintClick() {
    GamePlayHUD* t = table.get();
    if (!t || t->phase() != TablePhase::PlayerTurn || asked_) return;
    SoundManager::PlayNamed("ButtonSound");
    if (shown()) {
        drop();
        return;
    }
    // The open moves are asked of the same view that is stored, so the advice and its list of
    // moves describe one position.
    Question q{t->tableView(), {}};
    q.allowed = t->movesOpenNow(q.view);
    if (q.allowed.empty()) return;  // a card is on its way; the position is not settled yet
    // Numbered before either route is taken, so an answer still due to an earlier question no
    // longer matches.
    const std::uint64_t generation = ++generation_;
    if (!q.allowed.has(Move::Split)) {
        // Without a split the odds take a couple of milliseconds: within the frame.
        answer(generation, advise(q.view, q.allowed));
        return;
    }
    if (!worker_) worker_ = AdvisorWorker::shared();
    asked_ = q;
    setThinking(true);
    // The answer may come after the panel is gone, so the callback holds a Ref and looks it up
    // instead of capturing this.
    worker_->ask(
        q.view, q.allowed,
        [self = ref<HintPanel>(), generation](std::optional<Advice> advice) {
            if (HintPanel* h = self.get()) h->answer(generation, std::move(advice));
        },
        true);
}

void HintPanel::answer(std::uint64_t generation, std::optional<Advice> advice) {
    // Asked as number 4, then a hit: drop() makes it 5, and the answer carrying 4 is only counted.
    // It must leave asked_ alone, which may by now hold a newer question.
    if (generation != generation_) {
        ++dropped_;
        return;
    }
    asked_.reset();
    setThinking(false);
    if (!advice) return;  // the advisor logged why
    show(*advice);
}

void HintPanel::show(const Advice& advice) {
    advice_ = advice;
    float y = firstRowY;
    // Row i belongs to kMoveOrder[i], so the two must keep the same order and length. y steps down
    // only after a row that is shown, so a move that is not open leaves no gap: three open moves
    // sit at 0, -50 and -100 by default.
    for (std::size_t i = 0; i < kMoveOrder.size(); ++i) {
        platform::Text* row = rows[i].get();
        if (!row) continue;
        const Move m = kMoveOrder[i];
        const MoveValue* mv = nullptr;
        for (const MoveValue& v : advice.values)
            if (v.move == m) mv = &v;
        row->gameObject().SetActive(mv != nullptr);
        if (!mv) continue;
        row->gameObject().setAnchoredPosition({row->gameObject().anchoredPosition().x, y});
        y -= rowStep;
        const bool best = m == advice.best;
        row->text = rowText(*mv, best);
        row->color = best ? bestColor : rowColor;
        row->bold = best;
    }
    setActive(panel, true);
}

void HintPanel::onMove(Move) { drop(); }

void HintPanel::drop() {
    // With no question out and no advice kept there is nothing to make stale, so repeated calls
    // are harmless.
    if (asked_ || advice_) ++generation_;
    asked_.reset();
    advice_.reset();
    setActive(panel, false);
    setThinking(false);
}

void HintPanel::setThinking(bool on) {
    thinkingHold_ = on ? platform::WaitHold("the hint's advice") : platform::WaitHold();
    if (platform::Text* l = buttonLabel.get()) l->text = on ? thinkingCaption : idleCaption;
    if (platform::Button* b = hintButton.get()) b->interactable = !on;
}

}  // namespace cardova
