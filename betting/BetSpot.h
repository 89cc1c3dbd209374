#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"
#include "table/TablePhase.h"

namespace cardova {

class GamePlayHUD;
class GamePlayScreen;
struct HandOutcome;

// The stake on the felt: for each hand a stack of chips with its amount,
// made from chips of the bet ladder's values. It shows the stake the table
// holds (the next bet between hands, doubled on 2X and on a double down, one
// stack per split hand). When a hand settles, its chips slide to the player
// if it won or pushed, to the dealer if it lost, then the next bet is laid.
class BetSpot : public platform::Component {
public:
    struct Spot {
        platform::Ref<platform::GameObject> stack;  // the chips' parent, at the spot
        platform::Ref<platform::Text> amount;
    };
    platform::Ref<GamePlayScreen> betting;
    platform::Ref<GamePlayHUD> table;
    std::array<Spot, 3> spots;  // the unsplit hand, the left and the right split hand
    platform::Ref<platform::GameObject> chipTemplate;
    std::vector<int> chipValues;
    std::string chipSpritePrefix;  // a chip's picture: the prefix and its value
    std::string amountPrefix = "BET ";
    float chipStep = 8;  // each chip lies this far above the one under it
    std::size_t maxChips = 10;
    platform::Ref<platform::GameObject> toPlayer, toDealer;  // where settled chips go
    float slideSeconds = 0.6f;

    void Start() override;
    // Follows the stake a press changed; the loop may sleep.
    void Update() override;

    // The chips in the stack of spot i (0 the unsplit hand), bottom first.
    std::vector<int> chipsShown(std::size_t i) const;

private:
    void onPhase(TablePhase phase);
    void lay(int amount, bool split);
    void layStack(Spot& spot, int amount, bool shown);
    platform::Routine settle();
    // Each spot's chips go to the player when its hand won or pushed.
    void onSettled(const HandOutcome& outcome);

    std::array<std::vector<platform::Ref<platform::GameObject>>, 3> chips_;
    std::array<std::vector<int>, 3> values_;
    std::array<platform::Vec2, 3> home_{};
    platform::Subscription phases_, outcomes_;
    std::array<bool, 3> toPlayer_{};  // the settled hand's, by spot
    int laidAmount_ = -1;
    bool laidSplit_ = false;
    bool settling_ = false;
    TablePhase lastPhase_ = TablePhase::Idle;
};

}  // namespace cardova
