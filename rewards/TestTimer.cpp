/*
 * Counts a label down once a second, with the label's text as the only state, so a number written
 * there from outside is counted on from.
 */
#include "rewards/TestTimer.h"

#include <charconv>
#include <string>

#include "platform/Log.h"

namespace cardova {

void TestTimer::Start() {
    InvokeRepeating([this] { lower(); }, 1.0f, 1.0f);
}

void TestTimer::lower() {
    platform::Text* label = scoreText.get();
    if (!label) return;
    long long value = 0;
    const std::string& text = label->text;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a" stops the repeating call, so the error is logged
    // once.
    if (ec != std::errc() || end != text.data() + text.size()) {
        platform::Log::error("Zarvik test timer: \"", text, "\" is not a whole number");
        CancelInvoke();
        return;
    }
    label->text = std::to_string(value - 1);
}

}  // namespace cardova
