#pragma once
#include <string>

#include "table/TableMoves.h"
#include "table/TablePhase.h"

namespace cardova {

// Everything one hand at the table is made of. The table controller
// (GamePlayHUD) is this state plus the motion around it; a new deal clears it
// with one reset() call, so no field of the last hand can leak into the next.
struct HandState {
    // ---- the opening deal ----
    int initialCardCount = 0;  // cards dealt so far by the opening deal (it stops after the fourth)
    std::string firstCardName, secondCardName;  // the player's two opening ranks, for the split offer

    // ---- totals, each kept by the ace rule with its count of aces still worth 11 ----
    int playerScore_ = 0;                                // the unsplit hand
    int playerScoreSplit_1 = 0, playerScoreSplit_2 = 0;  // left and right split hands (before a split: each opening card)
    int dealerScore_ = 0;                                // the dealer's cards in view
    int hiddenCardValue = 0;                             // the hole card, until it is turned up
    int playerAcecardCount = 0;
    int playerAcecardCount1 = 0, playerAcecardCount2 = 0;
    int dealerAceCardCount = 0;

    // ---- where the next card lands ----
    float offsetCard = moves::cardStep;     // a card's step along its row
    float offsetParent = moves::parentStep; // the row's shift to keep its cards centred
    float posXPlayer = moves::firstPosX, posXDealer = moves::firstPosX;

    // ---- decisions taken ----
    bool issplitClicked = false;        // the pair was split
    bool isLeftPlayerDone = false;      // the left split hand is over, the right one plays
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
