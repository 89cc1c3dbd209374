#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/WaitHold.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "table/Advisor.h"
#include "table/TablePhase.h"

namespace cardova {

class AdvisorWorker;
class GamePlayHUD;

// The HINT button of the table and the panel it opens: for each move open
// now, the expected net result in stakes, the best one marked. It changes
// nothing at the table. A position with a split is worked out off the frame
// while the button says it is thinking; an answer for a position the hand
// has left is dropped.
class HintPanel : public platform::Component {
public:
    platform::Ref<GamePlayHUD> table;
    platform::Ref<platform::Button> hintButton;
    platform::Ref<platform::Text> buttonLabel;
    platform::Ref<platform::GameObject> panel;
    // One row per move, in hint order; a row shows only for a move open now.
    std::array<platform::Ref<platform::Text>, 5> rows;
    std::string idleCaption = "HINT";
    std::string thinkingCaption = "THINKING";
    platform::Color rowColor{255, 255, 255, 255};
    platform::Color bestColor{255, 214, 90, 255};
    // The rows shown stack from here down, in the panel's frame.
    float firstRowY = 0, rowStep = 50;

    HintPanel();
    ~HintPanel() override;

    void Start() override;
    void OnDisable() override;

    // The button (and the ? and / keys): shows the hint, or hides it when shown.
    void onHintClick();

    bool thinking() const { return asked_.has_value(); }
    bool shown() const;
    // "hint BEST move:value ..." while the panel is shown, else empty.
    std::string dumpLine() const;
    int answersDropped() const { return dropped_; }

private:
    struct Question {
        TableView view;
        MoveSet allowed;
    };
    void onMove(Move move);
    // The button shows only in the player's turn; leaving it drops the hint.
    void onPhase(TablePhase phase);
    void answer(std::uint64_t generation, std::optional<Advice> advice);
    void show(const Advice& advice);
    // The hand moved on: hide the panel and forget any question in hand.
    void drop();
    void setThinking(bool on);

    std::shared_ptr<AdvisorWorker> worker_;
    std::optional<Question> asked_;
    std::optional<Advice> advice_;
    std::uint64_t generation_ = 0;
    int dropped_ = 0;
    platform::WaitHold thinkingHold_;  // while the button says THINKING
    platform::Subscription moves_, phases_;
};

}  // namespace cardova
