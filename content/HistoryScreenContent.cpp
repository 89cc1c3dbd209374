/*
 * Assembles the hand history popup: a frame holding a balance chart, two columns of figures and a
 * close button, placed under the menu's popups. The HistoryScreen component is created early so
 * that each piece, once built, can be stored in one of its references. The same call puts a
 * HandRecorder on the table and binds the profile's button to open the popup, so the menu, table
 * and profile parts must be built first.
 */
#include "content/HistoryScreenContent.h"

#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "content/ProfileScreenContent.h"
#include "content/Sprites.h"
#include "content/TableScreenContent.h"
#include "content/UiBits.h"
#include "screens/HistoryScreen.h"
#include "table/HandRecorder.h"

namespace cardova::content {

namespace L = layout::popups::history;
using platform::Color;
using platform::Ref;
using platform::Text;

platform::Ref<HistoryScreen> addHistoryScreen(MenuParts& menu, TableScreenParts& table,
                                              const ProfileScreenParts& profile) {
    // The recorder sits on the table's root, outside the popup. An empty root skips it, and the
    // popup is built all the same.
    if (platform::GameObject* root = table.root.get()) root->add<HandRecorder>().table = table.table;

    popup::Frame frame = popup::frame(*menu.popups, "HistoryScreen", L::panelSize);
    platform::GameObject& content = frame.content;
    auto& screen = frame.root.add<HistoryScreen>();
    screen.tweenParent = content.ref();
    popup::title(content, "HISTORY", L::title, L::titleSize, 64);
    ui::label("ChartCaption", content, "Balance over the last 200 hands", L::caption, L::captionSize, 34);

    platform::Image& back = ui::picture("ChartBack", content, sprites::white, L::chartBack, L::chartBackSize);
    back.color = Color{0, 0, 0, 90};
    platform::GameObject& chart = ui::element("Chart", content, L::chart, L::chartSize);
    // The frame of the plot: its floor and its left side.
    ui::picture("ChartFloor", chart, sprites::white, {0, -L::chartSize.y / 2 - 6}, {L::chartSize.x + 12, 3}).color =
        Color{200, 200, 200, 160};
    // With a plot of 760 x 440 the side stands at x -386 and the floor at y -226. Each is 12
    // longer than the plot, so the two meet at the lower left corner.
    ui::picture("ChartSide", chart, sprites::white, {-L::chartSize.x / 2 - 6, 0}, {3, L::chartSize.y + 12}).color =
        Color{200, 200, 200, 160};
    platform::Image& seg = ui::picture("ChartLine", chart, sprites::white, {0, 0}, {L::lineWidth, L::lineWidth});
    seg.color = Color{255, 214, 90, 255};
    // This piece is only the pattern handed over as segmentTemplate, so it stays hidden itself.
    seg.gameObject().SetActive(false);
    screen.chart = chart.ref();
    screen.segmentTemplate = seg.gameObject().ref();
    screen.lineWidth = L::lineWidth;
    screen.rightMargin = L::chartRightMargin;
    // Labels are placed by their centre, here in the chart's frame: -430 + 70 - 40 = -400, which
    // keeps their left edge at -430 in the panel.
    const float rangeX = L::rangeLabelX + L::rangeLabelSize.x / 2 - L::chart.x;
    screen.chartTop = ui::label("ChartTop", chart, "", {rangeX, L::chartSize.y / 2}, L::rangeLabelSize, 30,
                                platform::TextAlign::Left)
                          .ref<Text>();
    screen.chartBottom = ui::label("ChartBottom", chart, "", {rangeX, -L::chartSize.y / 2}, L::rangeLabelSize, 30,
                                   platform::TextAlign::Left)
                             .ref<Text>();
    screen.chartEmpty = ui::label("ChartEmpty", chart, "No hands yet", {0, 0}, {600, 60}, 40).ref<Text>();

    // One caption and figure pair. The field pointer leads into the screen component, so the loop
    // below can fill a reference it knows only by address.
    struct Cell {
        const char* caption;
        const char* name;
        Ref<Text>* field;
    };
    const Cell left[] = {{"Hands", "HistoryHands", &screen.hands},
                         {"Wins", "HistoryWins", &screen.wins},
                         {"Pushes", "HistoryPushes", &screen.pushes},
                         {"Losses", "HistoryLosses", &screen.losses},
                         {"Blackjacks", "HistoryNaturals", &screen.naturals}};
    const Cell right[] = {{"Surrenders", "HistorySurrenders", &screen.surrenders},
                          {"Biggest win", "HistoryBiggestWin", &screen.biggestWin},
                          {"Net result", "HistoryNet", &screen.netResult},
                          {"Best moves", "HistoryBestMoves", &screen.bestMoves}};
    // Generic because the two arrays differ in length and so in type. Rows run downwards: the left
    // column's five land at y 0, -86, -172, -258 and -344.
    auto column = [&](const auto& cells, float captionX, float valueX) {
        float y = L::firstRowY;
        for (const Cell& c : cells) {
            ui::label(std::string(c.name) + "Caption", content, c.caption, {captionX, y}, L::cellCaptionSize, 38,
                      platform::TextAlign::Left);
            *c.field = ui::label(c.name, content, "0", {valueX, y}, L::cellValueSize, 42, platform::TextAlign::Right)
                           .template ref<Text>();
            y -= L::rowStep;
        }
    };
    column(left, L::leftCaptionX, L::leftValueX);
    column(right, L::rightCaptionX, L::rightValueX);

    platform::Button& close = popup::closeButton(content, L::closeButton, L::closeButtonSize);
    platform::bindClick(close, screen.ref<HistoryScreen>(), &HistoryScreen::closeScreen);
    // Without a history button the popup is still built, but nothing here opens it.
    if (platform::Button* open = profile.historyButton.get())
        platform::bindClick(*open, screen.ref<HistoryScreen>(), &HistoryScreen::onOpenClick);
    return screen.ref<HistoryScreen>();
}

}  // namespace cardova::content
