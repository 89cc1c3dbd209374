#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/WaitHold.h"
#include "table/Advisor.h"
#include "table/HandOutcome.h"
#include "table/Outcomes.h"

namespace cardova {

class AdvisorWorker;
class GamePlayHUD;

// Keeps every settled and surrendered hand in the hand history. The record
// is added at the end of the settling frame, in the same commit as the
// settlement's saved values. Each decision the player made is judged against
// the advisor's best off the frame; when a hand's verdicts are not all in at
// its settlement, the record says "not known yet" and is completed once they
// arrive (a later save of the same record). A game that ends first leaves
// the hand counted but not rated.
class HandRecorder : public platform::Component {
public:
    platform::Ref<GamePlayHUD> table;

    HandRecorder();
    ~HandRecorder() override;

    void Start() override;
    // Decisions still waiting for the advisor.
    std::size_t unrated() const;

private:
    struct Decision {
        Move chosen;
        std::optional<bool> matched;
    };
    struct Hand {
        std::vector<Decision> decisions;
        std::optional<std::int64_t> record;  // once kept
    };

    void onMove(Move move);
    void onOutcome(const HandOutcome& outcome);
    void beforeCommit();
    void keep(Hand& hand);
    void verdict(std::uint64_t serial, std::size_t index, std::optional<Advice> advice);
    // The record of a hand whose verdicts are all in gets them.
    void completeIfRated(std::uint64_t serial);
    // Makes this recorder the one that adds the history's records at each commit.
    void connectHistory(bool evenIfTaken = false);
    // Held while a verdict is out, so a script's hands are saved rated.
    void holdWhileUnrated();

    std::shared_ptr<AdvisorWorker> worker_;
    // The newest hands this many wait for their verdicts; older ones are dropped.
    static constexpr std::uint64_t kHandsWaiting = 64;
    std::map<std::uint64_t, Hand> hands_;  // the hand in play and those waiting for verdicts
    std::uint64_t serial_ = 1;
    platform::Ref<platform::GameObject> dealtBy_;  // the dealer's up card of the hand in play
    bool settled_ = false;  // a hand ended this frame
    HandOutcome outcome_;   // how it ended
    platform::WaitHold ratingHold_;
    platform::Subscription moves_, outcomes_;
};

}  // namespace cardova
