#include "effects/PlayScaleAnimationOnCollection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Time.h"
#include "platform/ClampedInt.h"
#include "platform/ui/NumberText.h"
#include "player/MainApp.h"
#include "player/UserStatsManager.h"
#include "services/SoundManager.h"

namespace cardova {

float countUpDuration(int start, int final) {
    const long long tenths = std::llabs((static_cast<long long>(final) - start) / 10);
    return std::clamp(static_cast<float>(tenths), 0.5f, 1.0f);
}

platform::Routine PlayScaleAnimationOnCollection(int start, int final, CountUpSteps steps) {
    MainApp::fireCoins(platform::addClamped(final, -static_cast<long long>(start)));

    if (steps.extraWait > 0.0f) co_await platform::WaitForSeconds{steps.extraWait};
    if (steps.afterWait) steps.afterWait();

    const float duration = countUpDuration(start, final);
    // Whole-number arithmetic in 64 bits, so extreme balances cannot overflow.
    const long long span = std::llabs(static_cast<long long>(final) - start);
    long long value = start;
    const long long dir = start < final ? 1 : -1;
    SoundManager::PlayNamed(!steps.fallingSound || start < final ? "CoinSound" : "CoinDecreaseSound");

    const auto takenOver = [&steps] { return steps.superseded && steps.superseded(); };
    while ((final - value) * dir > 0) {
        if (takenOver()) co_return;
        const float exact = platform::Time::deltaTime() * static_cast<float>(span) / duration;
        const long long step = std::max(1LL, static_cast<long long>(std::ceil(exact)));
        value += dir * step;
        if ((final - value) * dir < 0) value = final;
        if (auto* label = steps.label.get()) setNumber(*label, value);
        co_await platform::WaitForSeconds{0.001f};
    }
    if (takenOver()) co_return;
    if (auto* label = steps.label.get()) setNumber(*label, final);
    if (steps.atEnd) steps.atEnd(final);
}

}  // namespace cardova
