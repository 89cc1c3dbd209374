#pragma once
#include <array>
#include <cstddef>
#include <optional>

namespace cardova {

// The result badges of the table.
enum class Badge {
    Burst, Win, Draw, Lost, Blackjack,
    Burst1, Win1, Draw1, Lost1,
    Burst2, Win2, Draw2, Lost2,
    burstDealer, winDealer, drawDealer, lostDealer, blackjackDealer,
};

// One thing a settled hand sends out, in the order it is sent.
enum class StepKind {
    MatchPlayed,       // statistics MATCHPLAYED
    ProfileWin,        // statistics WIN
    ProfilePush,       // statistics PUSH
    ProfileBlackjack,  // statistics BLACKJACK
    MissionWin,
    MissionBlackjack,
    MissionWinWith17Plus,
    Payout,            // onResult(multiplier)
    WinXP,             // experience for a won hand
    BlackjackXP,       // experience for a natural
};

struct HandStep {
    StepKind kind;
    float multiplier = 0;
    friend bool operator==(const HandStep&, const HandStep&) = default;
};

// What one settlement shows and sends, fixed in size so settling allocates nothing.
struct Settlement {
    std::array<Badge, 4> shown{};
    std::size_t shownCount = 0;
    std::array<Badge, 2> hidden{};
    std::size_t hiddenCount = 0;
    std::array<HandStep, 10> steps{};
    std::size_t stepCount = 0;

    Settlement& show(Badge b) {
        if (shownCount < shown.size()) shown[shownCount++] = b;
        return *this;
    }
    Settlement& hide(Badge b) {
        if (hiddenCount < hidden.size()) hidden[hiddenCount++] = b;
        return *this;
    }
    Settlement& then(StepKind k, float multiplier = 0) {
        if (stepCount < steps.size()) steps[stepCount++] = {k, multiplier};
        return *this;
    }
};

// The multiplier of a won unsplit hand.
inline constexpr float kWinMultiplier = 1.5f;

// Opening natural 21, once the hole card is revealed.
Settlement naturalOutcome(int dealerTotal);
// A hit card made 21; empty when the dealer, on 16 or less, has to draw first.
std::optional<Settlement> hitTo21Outcome(int dealerTotal);
// The unsplit hand went over 21.
Settlement bustOutcome();
// The stand evaluation; empty when the dealer, on 16 or less, draws.
std::optional<Settlement> standOutcome(int dealerTotal, int playerTotal, float winMultiplier);

// The split hands, settled together once the dealer has 17 or more.
enum class HandResult { Won, Push, Lost, Bust };
HandResult splitHandResult(int handTotal, int dealerTotal);
Settlement splitOutcome(int leftTotal, int rightTotal, int dealerTotal);
// Both split hands went over 21: the dealer draws nothing.
Settlement splitBothBustOutcome();

}  // namespace cardova
