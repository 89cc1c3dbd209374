#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"
#include "table/TablePhase.h"
#include "table/Advisor.h"
#include "table/Card.h"
#include "table/HandReports.h"
#include "table/HandRules.h"
#include "table/HandState.h"
#include "table/Outcomes.h"
#include "table/TableMoves.h"

namespace cardova {

class CardPool;
class CollectionEffectMaker;
class GamePlayScreen;

// The table controller: the hand's state (HandState, whose names it keeps)
// and every control and motion of a hand, from the deal to its settlement.
class GamePlayHUD : public platform::Component, public HandState {
public:
    using PlayerEventHandler = std::function<void(platform::Component& source, Card& card)>;
    using DealerEventHandler = std::function<void(platform::Component& source, Card& card)>;
    using CardEvent = platform::Event<platform::Component&, Card&>;

    std::vector<platform::Ref<platform::GameObject>> cardTemplates;
    std::vector<platform::Ref<platform::GameObject>> cardPoolList;
    platform::Ref<CardPool> cardPool;
    platform::Ref<CollectionEffectMaker> effectMaker;
    platform::Ref<platform::GameObject> playerScoreObject;
    platform::Ref<platform::GameObject> playerScore_1, playerScore_2;
    platform::Ref<platform::GameObject> dealerCards;
    platform::Ref<platform::GameObject> playerCards;
    platform::Ref<platform::GameObject> playerCardSplit_1, playerCardSplit_2;
    platform::Ref<platform::GameObject> randomCardPool;
    platform::Ref<platform::GameObject> hiddenCard;
    platform::Ref<platform::GameObject> hiddenCardElement;
    platform::Ref<platform::GameObject> plusBetButton, minusBetButton;
    platform::Ref<platform::GameObject> dealButton;
    platform::Ref<platform::GameObject> splitButton;
    platform::Ref<platform::Text> playerScore, playerScoreSplit1, playerScoreSplit2, dealerScore;
    platform::Ref<platform::GameObject> Burst, Win, Draw, Lost, Blackjack;
    platform::Ref<platform::GameObject> Burst1, Win1, Draw1, Lost1;
    platform::Ref<platform::GameObject> Burst2, Win2, Draw2, Lost2;
    platform::Ref<platform::GameObject> burstDealer, winDealer, drawDealer, lostDealer, blackjackDealer;
    platform::Ref<platform::GameObject> backButton;
    platform::Ref<GamePlayScreen> gamePlayScreen;
    // Lies under the split hand being played; its place is that hand's row centre.
    platform::Ref<platform::GameObject> activeHandMark;

    CardEvent playerTurnEvent;
    CardEvent dealerTurnEvent;
    CardEvent playPlayerTurnEvent;
    CardEvent playDealerTurnEvent;
    // Each move the player makes, raised before it changes the table.
    platform::Event<Move> moveTaken;
    // Each change of the hand's stage, raised once the table is in it.
    platform::Event<TablePhase> phaseChanged;

    bool flag = false;  // a hand has been dealt at this table: the next deal clears it away

    // Every report and payout of a hand passes through here on its way out.
    HandReports reports;

    void OnEnable() override;

    // Buttons.
    void firstDeckDitribution();
    void onClickHit();
    void onClickStand();
    void onSplitCliick();
    void onSurrenderClick();
    // Called by the betting side once it has taken the second stake.
    void onDoubleDownClick();
    void onBackButtonClick();
    void exitApplication();

    void markONAllButtonsOnGameOver();

    void playPlayerCard();
    void playDealerCard();
    int getCardValue(const Card& card) const;

    // True when a hit, stand, split or surrender may start now: the player's
    // turn, no card on its way and the hit and stand buttons at rest.
    bool canTakePlayerAction() const;
    TablePhase phase() const { return phase_; }
    // No card, cover or turning hole card is on its way.
    bool cardsAtRest() const { return movesInFlight_ == 0; }
    // The cards on view and the moves open now (none unless a move may start);
    // `view` is this table's tableView().
    TableView tableView() const;
    MoveSet movesOpenNow(const TableView& view) const;

    // The deal speed this hand plays at (1, 2 or 4), taken from the table
    // options at each deal, and the step times at that speed, which the
    // betting side's slides and count-ups follow too.
    int dealSpeed() const { return static_cast<int>(times_.speed); }
    const moves::MoveTimes& moveTimes() const { return times_; }

protected:
    virtual void FirePlayerTurnEvent(Card& card);
    virtual void FireDealerTurnEvent(Card& card);
    virtual void FireDealerPlayTurnEvent(Card& card);
    virtual void FirePlayerPlayTurnEvent(Card& card);

private:
    // The four card events' handlers.
    void deployPlayerCard(platform::Component& source, Card& card);
    void deployDealerCard(platform::Component& source, Card& card);
    void deployPlayPlayerCard(platform::Component& source, Card& card);
    void deployPlayDealerCard(platform::Component& source, Card& card);

    void markOFFAllButtonsOnDealClick();
    void enableUIAfterFirstMove();
    void ResetGame();

    // Timed sequences.
    // Every card's flight, whatever its side: launched, counted, landed in its
    // side's row, then what the rules say comes next.
    platform::Routine cardFlight(platform::Ref<Card> card, Side side, CardKind kind);
    // The card sequences by their own names: each is the one flight above.
    platform::Routine startPlayerCardMOvee(platform::Ref<Card> card);
    platform::Routine startDealerCardMOvee(platform::Ref<Card> card);
    platform::Routine deployPlayPlayerCard(platform::Ref<Card> card);
    platform::Routine deployPlayDealerCard(platform::Ref<Card> card);
    platform::Routine deployPlayPlayerCardOnSplit(platform::Ref<Card> card);
    platform::Routine deployPlayPlayerCardOnSplit_Right(platform::Ref<Card> card);
    platform::Routine hiddenCardTween();
    platform::Routine changeCardParentonsplit();
    platform::Routine playScoreTween();
    platform::Routine playSingleSelfCard();
    platform::Routine enableUIafterSurrender();
    platform::Routine holeCardFlip(int dealerTotal);

    // A random card of the pool; none (and the hand called off) when it has no card.
    Card* drawCard();
    // Draws and sends the opening deal's next card, or runs the opening check after the fourth.
    void nextOpeningCard();
    void runOpeningCheck();
    void naturalSettlement();
    void splitOffer();
    void postHitCheck();
    void dealerCardContinuation();
    void leftCardLanded();
    void rightCardLanded();
    // Shows the total of `side` once its card has landed.
    void showLandedTotal(Side side, CardKind kind, int opening, int total, int softAces, int count);
    platform::Ref<platform::GameObject>& rowOf(Side side);
    void runStand();
    void splitStandPath();
    void SetResultOnRightSideIsDone();
    void bustEnd();

    // Adds the hole card's count to the dealer's total and turns the card over.
    void revealHoleCard();
    // Turns the hole card face up, once; the dealer's total shows `dealerTotal`
    // when the face is up.
    void turnHoleCard();
    // A total shows only while its hand has cards.
    void showScore(platform::Ref<platform::Text>& label, int value);
    // A player's total, with both counts while it is soft and still in play.
    void showTotal(platform::Ref<platform::Text>& label, int total, int softAces, bool inPlay);
    // Rewrites the player's totals in view, after a hand in play has changed.
    void refreshPlayerTotals();
    void enterPhase(TablePhase phase);
    void takeDealSpeed();
    void clearScore(platform::Ref<platform::Text>& label);
    // Marks the split hand in play: 1 the left, 2 the right, 0 none.
    void markActiveHand(int side);
    // A draw the hand needs found the pool empty: the hand is called off.
    void abandonHand();
    void applySettlement(const Settlement& s);
    void showBadge(Badge badge, bool on);
    // Shows or hides a result badge, or while the hole card turns, once its face is up.
    void showBadgeOnceFaceUp(Badge badge, bool on);
    void showHeldBadges();
    platform::Ref<platform::GameObject>& badgeObject(Badge badge);
    void endOfHandControls();
    void slideHitAndStand(bool forward);
    void playSound(const char* name);
    void hideAllBadges();
    void hideDoubleDownButton();
    void setBet2XPressable(bool on);

    moves::MoveTimes times_ = moves::times;
    platform::Ref<Card> holeCard_;  // dealt face down: its face is not drawn until it turns
    // The badges waiting for the hole card's face: 0 untouched, 1 to hide, 2 to show.
    std::array<unsigned char, static_cast<std::size_t>(Badge::blackjackDealer) + 1> heldBadges_{};
    std::array<platform::Subscription, 4> cardSubs_;  // the four card events above, this table's own
    platform::Subscription optionsSub_;
};

}  // namespace cardova
