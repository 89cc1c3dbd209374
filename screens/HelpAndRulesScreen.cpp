/*
 * Keeps the page number in dotCount and redraws through UI_CurrentDot, which switches pages and
 * dots together. The shared panel does the opening and closing.
 */
#include "screens/HelpAndRulesScreen.h"

#include "services/SoundManager.h"

namespace cardova {

void HelpAndRulesScreen::Start() {
    dotCount = 1;
    UI_CurrentDot(1);
}

// The number is reset before the panel starts to grow, so the popup does not open on the page left
// last time.
void HelpAndRulesScreen::OnEnable() {
    dotCount = 1;
    UI_CurrentDot(1);
    OpenScreen();
}

void HelpAndRulesScreen::UI_CurrentDot(int dot) {
    const std::array<const platform::Ref<platform::GameObject>*, kPages> pages{&dot1, &dot2, &dot3, &dot4};
    const std::array<const platform::Ref<platform::GameObject>*, kPages> dots{&greenDot1, &greenDot2, &greenDot3,
                                                                              &greenDot4};
    for (int i = 0; i < kPages; ++i) {
        // Pages count from 1, the arrays from 0: dot 3 matches i = 2.
        const bool current = i + 1 == dot;
        if (auto* page = pages[i]->get()) page->SetActive(current);
        if (auto* green = dots[i]->get()) green->SetActive(current);
    }
}

void HelpAndRulesScreen::onForwardClick() {
    SoundManager::PlayNamed("ButtonSound");
    // On page 4 the test 4 <= 3 fails, so the click sounds but the page stays.
    if (dotCount <= kPages - 1) UI_CurrentDot(++dotCount);
}

void HelpAndRulesScreen::onBackwardClick() {
    SoundManager::PlayNamed("ButtonSound");
    if (dotCount > 1) UI_CurrentDot(--dotCount);
}

void HelpAndRulesScreen::OpenScreen() { panel.open(*this, tweenParent.get()); }

void HelpAndRulesScreen::closeScreen() { panel.close(*this, tweenParent.get()); }

}  // namespace cardova
