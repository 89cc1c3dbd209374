/*
 * Turns a settled hand's net into signed, coloured text that pops up to full size, stays for
 * shownFor seconds and then hides itself.
 */
#include "betting/HandResultFigure.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/ui/Text.h"

namespace cardova {

std::string netResultText(long long net) {
    if (net > 0) return "+" + std::to_string(net);
    if (net < 0) return "\u2212" + std::to_string(-net);
    return "\u00b10";
}

void HandResultFigure::show(long long net) {
    platform::GameObject& self = gameObject();
    auto* label = self.get<platform::Text>();
    if (!label) {
        platform::Log::error("the hand's result figure has no label to write ", net, " on");
        return;
    }
    label->text = netResultText(net);
    label->color = net > 0 ? gain : net < 0 ? loss : even;
    // A hideLater still waiting from an earlier show would otherwise hide this new figure too
    // soon, so one timer at most runs.
    StopAllCoroutines();
    self.SetActive(true);
    self.setLocalScale({popFrom, popFrom, popFrom});
    platform::tween::scale(self, {1, 1, 1}, popSeconds);
    StartCoroutine(hideLater());
}

// Stopping the timer as well keeps it from cutting short a later show.
void HandResultFigure::hide() {
    StopAllCoroutines();
    gameObject().SetActive(false);
}

platform::Routine HandResultFigure::hideLater() {
    co_await platform::WaitForSeconds{shownFor};
    gameObject().SetActive(false);
}

}  // namespace cardova
