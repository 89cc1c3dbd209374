#pragma once
#include <functional>
#include <string>

#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"

namespace cardova {

// What one owner's count-up differs in: the label counted, an optional wait
// and step before counting, the sounds, and what it does at the end.
struct CountUpSteps {
    // A coin label (with its CoinLabel) is held for the count-up and rests on
    // the saved balance afterwards; any other label simply ends on `final`.
    platform::Ref<platform::Text> label;
    float extraWait = 0.0f;
    // Optional: the counting (and its sound) waits while this says so; the label shows start.
    std::function<bool()> holdWhile;
    std::function<void()> afterWait;  // optional
    // true: "CoinSound" rising, "CoinDecreaseSound" otherwise; false: always "CoinSound".
    bool fallingSound = true;
    std::function<void(int final)> atEnd;  // optional; not called when the count-up is cut short
    // How many times as fast as its own duration it counts (the table's deal speed).
    float speed = 1.0f;
};

// Seconds a count-up takes: |change / 10| in integers, clamped to [0.5, 1].
float countUpDuration(int start, int final);

// The count-up timed sequence. Its first step (run as soon as it is started)
// commits final - start through the coin event, so the saved balance holds
// the change before the starter carries on; the label animation is display
// only. The label shows `start` until the counting begins, after holdWhile
// lets go and the extra wait. A newer count-up
// on the same label takes it over; when the owner hides, the sequence ends
// and the label shows the saved balance at once.
// The owner starts it on itself: StartCoroutine(PlayScaleAnimationOnCollection(s, f, steps)).
platform::Routine PlayScaleAnimationOnCollection(int start, int final, CountUpSteps steps);

}  // namespace cardova
