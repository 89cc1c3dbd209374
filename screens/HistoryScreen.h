#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"
#include "screens/PopupPanel.h"

namespace cardova {

// The hand history, opened from the profile: a line chart of the balance
// over the last hands, the counts of each result, the biggest win, the net
// result and the share of moves that were the advisor's best. Every opening
// reads the history afresh.
class HistoryScreen : public platform::Component {
public:
    platform::Ref<platform::GameObject> tweenParent;
    platform::Ref<platform::Text> hands, wins, pushes, losses, naturals, surrenders, biggestWin, netResult, bestMoves;
    // The chart: its area, a thin line copied for every segment, the labels of its range.
    platform::Ref<platform::GameObject> chart;
    platform::Ref<platform::GameObject> segmentTemplate;
    platform::Ref<platform::Text> chartTop, chartBottom, chartEmpty;
    float lineWidth = 4;
    float rightMargin = 0;  // the plot's last step ends this far short of its right side
    int chartHands = 200;

    void OnEnable() override;
    // The profile's HISTORY button.
    void onOpenClick();
    void OpenScreen();
    void closeScreen();
    void populate();

    // The chart's segments in view.
    std::size_t segmentsShown() const;

private:
    void drawChart(const std::vector<int>& balances);
    platform::GameObject* segment(std::size_t i);

    PopupPanel panel{popups::history};
    std::vector<platform::Ref<platform::GameObject>> segments_;
    std::size_t inUse_ = 0;
};

}  // namespace cardova
