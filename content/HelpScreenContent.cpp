/*
 * Builds the help popup from the page texts: all pages lie on top of one another with one active,
 * above a row of dots and two arrows. HelpAndRulesScreen receives the pages and green dots and
 * handles the arrow and close clicks, so turning a page means switching objects that already
 * exist.
 */
#include "content/HelpScreenContent.h"

#include <string>

#include "content/HelpPages.h"
#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "content/Sprites.h"
#include "content/UiBits.h"
#include "screens/HelpAndRulesScreen.h"
#include "screens/HomeScreen.h"

namespace cardova::content {

namespace L = layout::popups::help;

namespace {
constexpr platform::Color kHeading{255, 214, 102, 255};
}

HelpScreenParts addHelpScreen(MenuParts& menu) {
    HelpScreenParts parts;
    popup::Frame frame = popup::frame(*menu.popups, "HelpScreen", L::panelSize);
    parts.root = frame.root.ref();
    platform::GameObject& content = frame.content;
    auto& help = frame.root.add<HelpAndRulesScreen>();
    parts.help = help.ref<HelpAndRulesScreen>();
    help.tweenParent = content.ref();

    popup::title(content, "HELP", L::title, L::titleSize, 64);
    // Despite their names, dot1 to dot4 receive the pages; the dots that mark the current page go
    // to greenDot1 to greenDot4. Both lists have four entries and are indexed by page, so they
    // must grow along with help::pages.
    platform::Ref<platform::GameObject>* pageFields[] = {&help.dot1, &help.dot2, &help.dot3, &help.dot4};
    platform::Ref<platform::GameObject>* dotFields[] = {&help.greenDot1, &help.greenDot2, &help.greenDot3,
                                                        &help.greenDot4};
    // Centres the row: four dots stand at -1.5, -0.5, 0.5 and 1.5 steps from the middle.
    const float firstDotX = -L::dotStep * (help::pages.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < help::pages.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        platform::GameObject& page = ui::element("HelpPage" + n, content, L::page, L::pageSize);
        ui::label("Heading", page, help::pages[i].heading, L::heading, L::headingSize, 56).color = kHeading;
        ui::label("Body", page, help::pages[i].body, L::body, L::bodySize, 40, platform::TextAlign::Left);
        page.SetActive(i == 0);
        *pageFields[i] = page.ref();
        parts.pages[i] = page.ref();

        const platform::Vec2 at{firstDotX + L::dotStep * static_cast<float>(i), L::dotsY};
        ui::picture("PageDot" + n, content, sprites::button("grey"), at, L::dotSize);
        // The green dot covers a grey one at the same spot, so hiding it reveals the grey and no
        // sprite needs changing.
        platform::GameObject& green = ui::picture("GreenDot" + n, content, sprites::button("green"), at, L::dotSize).gameObject();
        green.SetActive(i == 0);
        *dotFields[i] = green.ref();
    }

    platform::Button& back = ui::button("HelpBackButton", content, "blue", "<", {-L::arrowX, L::dotsY}, L::arrowSize);
    platform::bindClick(back, parts.help, &HelpAndRulesScreen::onBackwardClick);
    platform::Button& forward = ui::button("HelpNextButton", content, "blue", ">", {L::arrowX, L::dotsY}, L::arrowSize);
    platform::bindClick(forward, parts.help, &HelpAndRulesScreen::onForwardClick);
    parts.backward = back.ref<platform::Button>();
    parts.forward = forward.ref<platform::Button>();

    platform::Button& close = popup::closeButton(content, L::closeButton, L::closeButtonSize);
    platform::bindClick(close, parts.help, &HelpAndRulesScreen::closeScreen);
    parts.closeButton = close.ref<platform::Button>();

    // The home screen gets the popup's root, not the component. If there is no home screen, the
    // popup is built but left unlinked.
    if (auto* home = menu.home.home.get()) home->helpAndRulesScreen = parts.root;
    return parts;
}

}  // namespace cardova::content
