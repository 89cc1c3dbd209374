#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "table/CardEnums.h"
#include "table/TableMoves.h"
#include "table/TablePhase.h"

namespace cardova {

// The four places a card can go: the unsplit hand, the dealer, and the left
// and right hands of a split.
enum class Side { Player, Dealer, Left, Right };
inline constexpr std::size_t kSideCount = 4;

struct HeldCard {
    CardName rank = CardName::TWO;
    CardTpye suit = CardTpye::Spades;
    friend bool operator==(const HeldCard&, const HeldCard&) = default;
};

// The cards one side holds, in the order they landed. Fixed in size so that
// dealing allocates nothing: a hand that may still take a card holds at most
// ten (four aces, four twos and two threes make 18), so eleven is the most a
// hand can end with; a twelfth place is spare.
struct CardRow {
    static constexpr std::size_t kCapacity = 12;
    std::array<HeldCard, kCapacity> cards{};
    std::size_t count = 0;

    bool empty() const { return count == 0; }
    const HeldCard* begin() const { return cards.data(); }
    const HeldCard* end() const { return cards.data() + count; }
    void add(HeldCard card) {
        if (count < kCapacity) cards[count++] = card;
    }
    // Takes the first card away (a split takes the opening cards one by one).
    void dropFirst() {
        if (count == 0) return;
        for (std::size_t i = 1; i < count; ++i) cards[i - 1] = cards[i];
        --count;
    }
};

// Everything one hand at the table is made of. The table controller
// (GamePlayHUD) is this state plus the motion around it; a new deal clears it
// with one reset() call, so no field of the last hand can leak into the next.
// What comes next is decided from it by the pure functions of HandRules.h.
struct HandState {
    // ---- the opening deal ----
    int initialCardCount = 0;  // draws of the opening deal: 1 and 3 the player's, 2 the up card, 4 the hole card, 5 done
    std::string firstCardName, secondCardName;  // the player's two opening ranks, for the split offer

    // ---- totals, each kept by the ace rule with its count of aces still worth 11 ----
    int playerScore_ = 0;                                // the unsplit hand
    int playerScoreSplit_1 = 0, playerScoreSplit_2 = 0;  // left and right split hands (before a split: each opening card)
    int dealerScore_ = 0;                                // the dealer's cards in view
    int hiddenCardValue = 0;                             // the hole card, until it is turned up
    int playerAcecardCount = 0;
    int playerAcecardCount1 = 0, playerAcecardCount2 = 0;
    int dealerAceCardCount = 0;

    // ---- the cards on the table, as each has landed (the scene's rows show them) ----
    std::array<CardRow, kSideCount> rows_{};

    // ---- where the next card lands ----
    float offsetCard = moves::cardStep;     // a card's step along its row
    float offsetParent = moves::parentStep; // the row's shift to keep its cards centred
    float posXPlayer = moves::firstPosX, posXDealer = moves::firstPosX;

    // ---- decisions taken ----
    bool issplitClicked = false;        // the pair was split
    bool isLeftPlayerDone = false;      // the left split hand is over, the right one plays
    bool isDoubleDownClicked = false;   // the stake was doubled: one card, then the dealer
    bool isHiddenCardShown = false;     // the hole card is turned up
    bool holeTurning_ = false;          // the hole card has started turning over (once a hand)
    bool isDoubleDownButtonOff = false; // double down is no longer offered this hand
    bool once = false;                  // the stand's turn-over (hole card, buttons away) has run
    bool checkOnce = false;             // the split hands' turn-over has run
    float scoreMultiplayer = 1;         // the payout multiplier of a won unsplit hand

    // ---- the hand's stage ----
    TablePhase phase_ = TablePhase::Idle;
    int movesInFlight_ = 0;        // cards and covers still travelling: no decision starts meanwhile
    double controlsRestAt_ = 0;    // the time the sliding buttons are at rest again
    bool firstDecisionOpen_ = false;  // surrender is still a choice

    CardRow& cardsOf(Side side) { return rows_[static_cast<std::size_t>(side)]; }
    const CardRow& cardsOf(Side side) const { return rows_[static_cast<std::size_t>(side)]; }
    // The first card of one row goes to the end of another (a split's opening cards).
    void moveFirstCard(Side from, Side to) {
        CardRow& source = cardsOf(from);
        if (source.empty()) return;
        cardsOf(to).add(source.cards[0]);
        source.dropFirst();
    }

    // A new hand: every field as above. The stage is left alone (it moves by
    // the table's own steps) and so is the count of moves still in flight.
    void reset() {
        const TablePhase phase = phase_;
        const int inFlight = movesInFlight_;
        *this = HandState{};
        phase_ = phase;
        movesInFlight_ = inFlight;
    }
};

}  // namespace cardova
