/*
 * Fills the history labels and the balance chart from one summary, taken anew whenever the object
 * becomes active. The chart is a stepped line of thin rectangles copied from a template. The
 * copies stay in segments_ between drawings: a redraw takes them in order from index 0, adds more
 * only when they run out, and hides those left over.
 */
#include "screens/HistoryScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/ui/NumberText.h"
#include "player/HandHistory.h"
#include "services/SoundManager.h"

namespace cardova {

namespace {

void show(const platform::Ref<platform::Text>& label, std::string text) {
    if (platform::Text* l = label.get()) l->text = std::move(text);
}

void show(const platform::Ref<platform::Text>& label, long long number) {
    if (platform::Text* l = label.get()) platform::setNumber(*l, number);
}

// The sign is put on apart from the digits, so a loss carries the typographic minus: -250 becomes
// that sign and 250. Zero gets no sign.
std::string signedNumber(std::int64_t v) {
    if (v == 0) return "0";
    return (v > 0 ? "+" : "\u2212") + std::to_string(v > 0 ? v : -v);
}

}  // namespace

// Its opening makes it active, so showing it only has to read the history.
void HistoryScreen::OnEnable() { populate(); }

void HistoryScreen::onOpenClick() {
    SoundManager::PlayNamed("ButtonSound");
    OpenScreen();
}

void HistoryScreen::OpenScreen() { panel.open(*this, tweenParent.get()); }

void HistoryScreen::closeScreen() { panel.close(*this, tweenParent.get()); }

void HistoryScreen::populate() {
    // The floor of 2 also keeps a negative chartHands from turning into a huge unsigned count.
    const handHistory::Summary s =
        handHistory::summarize(handHistory::table(), static_cast<std::size_t>(std::max(chartHands, 2)));
    show(hands, s.hands);
    show(wins, s.wins);
    show(pushes, s.pushes);
    show(losses, s.losses);
    show(naturals, s.naturals);
    show(surrenders, s.surrenders);
    show(biggestWin, s.biggestWin > 0 ? "+" + std::to_string(s.biggestWin) : "0");
    show(netResult, signedNumber(s.net));
    // A share out of no rated move would be made up: a dash says there is none yet.
    show(bestMoves, s.movesRated > 0 ? std::to_string(s.movesMatched * 100 / s.movesRated) + "%" : "\u2013");
    drawChart(s.balances);
}

// Grows the pool until index i exists. Null when the chart or the template is not set and the pool
// is still too short.
platform::GameObject* HistoryScreen::segment(std::size_t i) {
    while (segments_.size() <= i) {
        const platform::GameObject* src = segmentTemplate.get();
        platform::GameObject* area = chart.get();
        if (!src || !area) return nullptr;
        platform::GameObject& copy = platform::GameObject::instantiate(*src, area);
        segments_.push_back(copy.ref());
    }
    return segments_[i].get();
}

void HistoryScreen::drawChart(const std::vector<int>& balances) {
    platform::GameObject* area = chart.get();
    if (!area) return;
    const float w = area->size().x, h = area->size().y;
    std::size_t used = 0;
    auto line = [&](float x0, float y0, float x1, float y1) {
        // Thin rectangles, one across and one up or down: the chart steps from hand to hand.
        platform::GameObject* s = segment(used);
        // Counted only once a piece is in hand, so `used` is both the next free index and the
        // number of pieces drawn.
        if (!s) return;
        ++used;
        // The direction without length gets lineWidth: a flat run of 10 becomes 10 by 4 at the
        // default width, centred on the run's midpoint.
        const float sw = std::max(std::abs(x1 - x0), lineWidth), sh = std::max(std::abs(y1 - y0), lineWidth);
        s->setAnchoredPosition({(x0 + x1) / 2, (y0 + y1) / 2});
        s->setSize({sw, sh});
        s->SetActive(true);
    };
    if (!balances.empty()) {
        const auto range = std::minmax_element(balances.begin(), balances.end());
        const int lo = *range.first, hi = *range.second;
        // In 64 bits: a damaged file can hold balances across the whole int range.
        const double span = std::max<double>(1.0, static_cast<double>(std::int64_t{hi} - lo));
        const float left = -w / 2, bottom = -h / 2;
        auto yOf = [&](int b) {
            // A balance that never changed has no range to scale by; its line runs through the
            // middle of the area.
            if (hi == lo) return 0.0f;
            // Share of the range above the lowest balance: with lo 100 and hi 300, a balance of
            // 150 gives 0.25, a quarter of the height up.
            const double t = std::clamp(static_cast<double>(std::int64_t{b} - lo) / span, 0.0, 1.0);
            return bottom + static_cast<float>(t) * h;
        };
        const float room = std::max(w - rightMargin, lineWidth);
        // Balances have one gap fewer than their count: five over a room of 400 stand 100 apart. A
        // single one takes the whole room as a flat line.
        const float step = balances.size() > 1 ? room / static_cast<float>(balances.size() - 1) : room;
        float px = left, py = yOf(balances[0]);
        if (balances.size() == 1) line(left, py, left + room, py);
        for (std::size_t i = 1; i < balances.size(); ++i) {
            const float x = left + step * static_cast<float>(i), y = yOf(balances[i]);
            // The old balance is carried across to the new x, and only then does the line jump to
            // the new height. An unchanged balance needs no upright piece.
            line(px, py, x, py);
            if (y != py) line(x, py, x, y);
            px = x;
            py = y;
        }
        show(chartTop, hi);
        show(chartBottom, lo);
    } else {
        show(chartTop, "");
        show(chartBottom, "");
    }
    if (platform::Text* empty = chartEmpty.get()) empty->gameObject().SetActive(balances.empty());
    // A longer chart drawn earlier would otherwise leave its last pieces in view.
    for (std::size_t i = used; i < segments_.size(); ++i)
        if (platform::GameObject* s = segments_[i].get()) s->SetActive(false);
    inUse_ = used;
}

std::size_t HistoryScreen::segmentsShown() const { return inUse_; }

}  // namespace cardova
