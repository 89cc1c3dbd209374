/*
 * Shows the current stake as stacks of chips and slides them off when a hand ends. Update compares
 * the betting screen's amount and the table's split flag with what was last laid, and lays the
 * stacks again only on a difference. The settled report fills toPlayer_, and the table's change to
 * Idle starts settle(), which reads it once the result may show. While settling_ is set nothing
 * new is laid; settle() then clears it and forces a fresh lay.
 */
#include "betting/BetSpot.h"

#include "betting/Chips.h"
#include "betting/GamePlayScreen.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"
#include "table/GamePlayHUD.h"
#include "table/HandOutcome.h"
#include "table/ResultHold.h"

namespace cardova {

void BetSpot::Start() {
    setNeedsEveryFrame(false);
    // Taken before any stack moves: a slide leaves a stack at its target, and layStack brings it
    // back to this position.
    for (std::size_t i = 0; i < spots.size(); ++i)
        if (const platform::GameObject* s = spots[i].stack.get()) home_[i] = s->anchoredPosition();
    if (GamePlayHUD* t = table.get()) {
        phases_ = listen(t->phaseChanged, [this](TablePhase p) { onPhase(p); });
        outcomes_ = listen(t->reports.settled, [this](const HandOutcome& o) { onSettled(o); });
        lastPhase_ = t->phase();
    } else {
        platform::Log::error("the bet spot has no table to follow");
    }
    // laidAmount_ starts at -1, so a stake of 0 or more counts as changed and is laid here.
    Update();
}

void BetSpot::Update() {
    const GamePlayScreen* b = betting.get();
    const GamePlayHUD* t = table.get();
    if (!b || !t || settling_) return;
    // A split flag still set while the table is Idle is ignored, so the next bet lies in one
    // stack.
    const bool split = t->issplitClicked && t->phase() != TablePhase::Idle;
    if (b->currentBet != laidAmount_ || split != laidSplit_) lay(b->currentBet, split);
}

void BetSpot::onPhase(TablePhase phase) {
    const TablePhase was = lastPhase_;
    lastPhase_ = phase;
    if (phase == TablePhase::Idle && was != TablePhase::Idle && !settling_) StartCoroutine(settle());
}

void BetSpot::lay(int amount, bool split) {
    laidAmount_ = amount;
    laidSplit_ = split;
    // After a split each hand carries the full stake: a bet of 100 shows two stacks of 100, not of
    // 50.
    layStack(spots[0], amount, !split);
    layStack(spots[1], amount, split);
    layStack(spots[2], amount, split);
}

void BetSpot::layStack(Spot& spot, int amount, bool shown) {
    // The index comes from the address, so spot must be an element of spots, never a copy.
    const std::size_t i = static_cast<std::size_t>(&spot - spots.data());
    platform::GameObject* stack = spot.stack.get();
    if (!stack) return;
    stack->setAnchoredPosition(home_[i]);
    stack->SetActive(shown);
    std::vector<int> want = chipsFor(amount, chipValues);
    // The chips come largest first, so the cut drops the smallest. With values 100 and 10, a stake
    // of 1090 needs 19 chips; a limit of 10 leaves ten 100s, while the label still says 1090.
    if (want.size() > maxChips) want.resize(maxChips);
    // The largest chip at the bottom.
    values_[i] = want;
    auto& pool = chips_[i];
    // The pool only grows; chips beyond the present stake are hidden below and reused by a larger
    // one.
    while (pool.size() < want.size()) {
        const platform::GameObject* src = chipTemplate.get();
        if (!src) break;
        platform::GameObject& copy = platform::GameObject::instantiate(*src, stack);
        pool.push_back(copy.ref());
    }
    for (std::size_t c = 0; c < pool.size(); ++c) {
        platform::GameObject* chip = pool[c].get();
        if (!chip) continue;
        const bool used = c < want.size();
        chip->SetActive(used);
        if (!used) continue;
        chip->setAnchoredPosition({0, chipStep * static_cast<float>(c)});
        if (auto* image = chip->get<platform::Image>()) image->sprite = chipSpritePrefix + std::to_string(want[c]);
    }
    if (platform::Text* label = spot.amount.get()) label->text = amountPrefix + std::to_string(amount);
}

void BetSpot::onSettled(const HandOutcome& outcome) {
    const auto back = [&outcome](std::size_t side) {
        const HandResult r = outcome.sides[side].result;
        return side < outcome.sideCount && (r == HandResult::Won || r == HandResult::Push);
    };
    // The unsplit hand lies on spot 0, the split hands on spots 1 and 2.
    toPlayer_ = {back(0), back(0), back(1)};
}

platform::Routine BetSpot::settle() {
    // Set before the first wait, so a bet changed while the result is held back cannot replace the
    // settled chips.
    settling_ = true;
    // The chips follow the result, which shows once the hole card is face up.
    co_await platform::WaitUntil([] { return !ResultHold::held(); });
    bool moved = false;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        platform::GameObject* stack = spots[i].stack.get();
        const platform::GameObject* to = (toPlayer_[i] ? toPlayer : toDealer).get();
        if (!stack || !stack->activeSelf() || !to) continue;
        if (platform::Text* label = spots[i].amount.get()) label->gameObject().SetActive(false);
        const platform::Vec3 target = to->position();
        platform::tween::moveAnchoredX(*stack, target.x, slideSeconds);
        platform::tween::moveAnchoredY(*stack, target.y, slideSeconds);
        moved = true;
    }
    if (moved) co_await platform::WaitForSeconds{slideSeconds};
    for (auto& spot : spots)
        if (platform::Text* label = spot.amount.get()) label->gameObject().SetActive(true);
    // Must be cleared before Update below, which returns at once while it is set.
    settling_ = false;
    toPlayer_ = {};
    laidAmount_ = -1;  // lay the next bet afresh
    Update();
}

std::vector<int> BetSpot::chipsShown(std::size_t i) const {
    const platform::GameObject* stack = i < spots.size() ? spots[i].stack.get() : nullptr;
    if (!stack || !stack->activeInHierarchy()) return {};
    return values_[i];
}

}  // namespace cardova
