#include "table/HintPanel.h"

#include <cstdio>

#include "platform/Log.h"
#include "services/SoundManager.h"
#include "table/AdvisorWorker.h"
#include "table/GamePlayHUD.h"
#include "table/TableMotion.h"

namespace cardova {

namespace {

using motion::setActive;

std::string rowText(const MoveValue& mv, bool best) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2f", mv.value < 0 ? -mv.value : mv.value);
    // A true minus sign reads better than a hyphen on the felt.
    const std::string sign = digits == std::string("0.00") ? "" : mv.value < 0 ? "\u2212" : "+";
    std::string name(moveText(mv.move));
    for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return name + "   " + sign + digits + (best ? "   BEST" : "");
}

}  // namespace

HintPanel::HintPanel() = default;
HintPanel::~HintPanel() = default;

void HintPanel::Start() {
    setActive(panel, false);
    if (GamePlayHUD* t = table.get()) {
        t->moveTaken.add(ref<HintPanel>(), "hint", [](HintPanel& self, Move m) { self.onMove(m); });
        t->phaseChanged.add(ref<HintPanel>(), "hint", [](HintPanel& self, TablePhase p) { self.onPhase(p); });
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
    Question q{t->tableView(), {}};
    q.allowed = t->movesOpenNow(q.view);
    if (q.allowed.empty()) return;  // a card is on its way; the position is not settled yet
    const std::uint64_t generation = ++generation_;
    if (!q.allowed.has(Move::Split)) {
        // Without a split the odds take a couple of milliseconds: within the frame.
        answer(generation, advise(q.view, q.allowed));
        return;
    }
    if (!worker_) worker_ = AdvisorWorker::shared();
    asked_ = q;
    setThinking(true);
    worker_->ask(
        q.view, q.allowed,
        [self = ref<HintPanel>(), generation](std::optional<Advice> advice) {
            if (HintPanel* h = self.get()) h->answer(generation, std::move(advice));
        },
        true);
}

void HintPanel::answer(std::uint64_t generation, std::optional<Advice> advice) {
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
