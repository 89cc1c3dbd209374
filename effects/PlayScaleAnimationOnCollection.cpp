#include "effects/PlayScaleAnimationOnCollection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "effects/CoinLabel.h"
#include "platform/ClampedInt.h"
#include "platform/Time.h"
#include "platform/ui/NumberText.h"
#include "player/MainApp.h"
#include "services/SoundManager.h"

namespace cardova {

float countUpDuration(int start, int final) {
    const long long tenths = std::llabs((static_cast<long long>(final) - start) / 10);
    return std::clamp(static_cast<float>(tenths), 0.5f, 1.0f);
}

namespace {

// The label for the length of one count-up. However the sequence ends (done,
// taken over, or its owner hidden, which destroys it), a coin label then
// rests on the saved balance.
class LabelHold {
public:
    explicit LabelHold(const platform::Ref<platform::Text>& label) : label_(label) {
        if (CoinLabel* coins = coinLabelOf(label)) {
            coins_ = coins->ref<CoinLabel>();
            holder_ = coins->hold();
        }
    }
    ~LabelHold() {
        if (CoinLabel* coins = coins_.get()) coins->release(holder_);
    }
    LabelHold(const LabelHold&) = delete;
    LabelHold& operator=(const LabelHold&) = delete;

    // False once a newer count-up holds the label.
    bool held() const {
        if (holder_ == 0) return true;
        const CoinLabel* coins = coins_.get();
        return coins && coins->heldBy(holder_);
    }
    void show(long long value) {
        if (!held()) return;
        if (auto* text = label_.get()) setNumber(*text, value);
    }

private:
    platform::Ref<platform::Text> label_;
    platform::Ref<CoinLabel> coins_;
    unsigned holder_ = 0;
};

}  // namespace

platform::Routine PlayScaleAnimationOnCollection(int start, int final, CountUpSteps steps) {
    LabelHold hold(steps.label);
    hold.show(start);
    MainApp::fireCoins(platform::addClamped(final, -static_cast<long long>(start)));

    if (steps.holdWhile) co_await platform::WaitUntil([&steps] { return !steps.holdWhile(); });
    if (steps.extraWait > 0.0f) co_await platform::WaitForSeconds{steps.extraWait};
    if (steps.afterWait) steps.afterWait();
    if (!hold.held()) co_return;  // a newer count-up took the label while this one waited

    const float duration = countUpDuration(start, final) / (steps.speed > 1.0f ? steps.speed : 1.0f);
    // Whole-number arithmetic in 64 bits, so extreme balances cannot overflow.
    const long long span = std::llabs(static_cast<long long>(final) - start);
    long long value = start;
    const long long dir = start < final ? 1 : -1;
    SoundManager::PlayNamed(!steps.fallingSound || start < final ? "CoinSound" : "CoinDecreaseSound");

    while ((final - value) * dir > 0) {
        if (!hold.held()) co_return;
        const float exact = platform::Time::deltaTime() * static_cast<float>(span) / duration;
        const long long step = std::max(1LL, static_cast<long long>(std::ceil(exact)));
        value += dir * step;
        if ((final - value) * dir < 0) value = final;
        hold.show(value);
        co_await platform::WaitForSeconds{0.001f};
    }
    if (!hold.held()) co_return;
    hold.show(final);
    if (steps.atEnd) steps.atEnd(final);
}

}  // namespace cardova
