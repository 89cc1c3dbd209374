// The history chart drawn from saved balances, sound or not: every line stays
// inside the chart's area and the range labels show the balances it spans.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "player/HandHistory.h"
#include "screens/HistoryScreen.h"

namespace cardova {
namespace {

// Builds a bare HistoryScreen with a chart area, a line template and two range labels, then feeds
// it balances through the real history table. Each case saves its rows, calls populate and
// measures the active segments under the chart area. The cases share one screen, so the store is
// replaced after each of them.
constexpr float kWidth = 800, kHeight = 400, kLine = 4;

struct ChartCase {
    const char* name;
    std::vector<std::int64_t> saved;  // balance_after as the file holds it, oldest first
    const char* top;
    const char* bottom;
};

class HistoryChartRange : public enginetest::EngineTest {
protected:
    HistoryScreen* screen = nullptr;
    platform::GameObject* area = nullptr;

    void SetUp() override {
        build([&](platform::Scene&) {
            platform::GameObject& root = platform::GameObject::create("HistoryScreen");
            area = &platform::GameObject::create("Chart", &root);
            area->setSize({kWidth, kHeight});
            platform::GameObject& line = platform::GameObject::create("Segment", &root);
            // The template is inactive and sits beside the chart area, not in it, so the count of
            // the area's children never includes it.
            line.SetActive(false);
            auto label = [&](const char* name) {
                return platform::GameObject::create(name, &root).add<platform::Text>().ref<platform::Text>();
            };
            screen = &root.add<HistoryScreen>();
            screen->chart = area->ref();
            screen->segmentTemplate = line.ref();
            screen->chartTop = label("Top");
            screen->chartBottom = label("Bottom");
            screen->lineWidth = kLine;
        });
        step();
    }

    void save(const std::vector<std::int64_t>& balances) {
        // The column is looked up by name, so reordering the layout does no harm, but
        // balance_after must exist: the search stops only there.
        const auto& columns = handHistory::layout().columns;
        std::size_t balanceColumn = 0;
        while (columns[balanceColumn].name != "balance_after") ++balanceColumn;
        auto& t = handHistory::table();
        for (std::int64_t b : balances) {
            HandRecord h;
            h.time = "2026-12-23T10:00:00Z";
            h.stake = 20;
            h.result = "win";
            const std::int64_t id = handHistory::add(t, h);
            // The balance is written over the added row as a 64-bit value, which lets a case store
            // numbers no int can hold.
            t.update(id, balanceColumn, platform::RecordValue{b});
        }
    }
};

TEST_F(HistoryChartRange, BalancesAtAndBeyondTheIntRangeStayInsideTheArea) {
    // The second case spans 4294967295, more than an int can hold, so a difference taken in int
    // would overflow. In the third, 9000000000 and -5000000000 are labelled with the nearest int
    // limits.
    const ChartCase cases[] = {
        {"ordinary", {2000, 2040, 1990}, "2040", "1990"},
        {"the whole int range", {-2147483648LL, 2000, 2147483647LL}, "2147483647", "-2147483648"},
        {"beyond the int range", {-5000000000LL, 2000, 9000000000LL, 0}, "2147483647", "-2147483648"},
    };
    for (const ChartCase& c : cases) {
        SCOPED_TRACE(c.name);
        save(c.saved);
        screen->populate();
        ASSERT_GT(screen->segmentsShown(), 0u);
        std::size_t shown = 0;
        for (std::size_t i = 0; i < area->childCount(); ++i) {
            const platform::GameObject& s = area->child(i);
            // Inactive children are not drawn, so they are neither measured nor counted.
            if (!s.activeSelf()) continue;
            ++shown;
            const platform::Vec2 at = s.anchoredPosition(), size = s.size();
            // Heights are measured from the middle of the area, so with a height of 400 and a line
            // of 4 the edges must lie between -204 and 204.
            EXPECT_GE(at.y - size.y / 2, -kHeight / 2 - kLine) << "segment " << i;
            EXPECT_LE(at.y + size.y / 2, kHeight / 2 + kLine) << "segment " << i;
            EXPECT_LE(size.y, kHeight + kLine) << "segment " << i;
        }
        // A segment left active from an earlier case but missing from the screen's own count would
        // fail here.
        EXPECT_EQ(shown, screen->segmentsShown());
        EXPECT_EQ(screen->chartTop->text, c.top);
        EXPECT_EQ(screen->chartBottom->text, c.bottom);
        // The next case starts from an empty history.
        engine.replacePrefs(std::make_unique<platform::MemoryPreferenceStore>());
    }
}

}  // namespace
}  // namespace cardova
