#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"
#include "table/TableMoves.h"

namespace cardova {

class UserStatsManager;
class GamePlayHUD;
class PlayerProfile;
class CollectionEffectMaker;
class HandResultFigure;
struct HandOutcome;
struct CountUpSteps;

// The money side of the table: the bet ladder, admission of a deal against the
// saved balance, the stakes and payouts (each a count-up whose first step
// commits the change), and the table's five sliding buttons.
//
// The scene puts it on the "GamePlayScreen" root and sets every Ref below.
// Buttons: PlusBetButton -> onPlusBetClick, MinusBetButton -> onMinusClick,
// Bet2XButton -> onDoubleBetClick, DoubleDownButton -> onDoubleDownClick,
// BackButton -> onBackButtonClick, the table HUD panel -> onPlayerHUDClick.
class GamePlayScreen : public platform::Component {
public:
    platform::Ref<UserStatsManager> homeHud;
    platform::Ref<UserStatsManager> gamePlayHud;
    platform::Ref<platform::GameObject> homeScreen;
    platform::Ref<GamePlayHUD> gameplayHUDRef;
    platform::Ref<PlayerProfile> playerProfileRef;
    platform::Ref<platform::Text> currentBetAmount;
    int currentBet = 0;
    platform::Ref<CollectionEffectMaker> xpAnimMaker;
    platform::Ref<platform::GameObject> dealButtontween;
    platform::Ref<platform::GameObject> standButtontween;
    platform::Ref<platform::GameObject> hitButtontween;
    platform::Ref<platform::GameObject> bet2XButtontween;
    platform::Ref<platform::GameObject> surrenderButtontween;
    platform::Ref<platform::GameObject> doubleDownButton;
    int betIndex = 0;
    std::array<int, 7> BetAmount{20, 30, 50, 50, 100, 250, 500};
    // The x each sliding button takes in view and out of view; set by the scene.
    struct ButtonSlides {
        float rightIn = 0, rightOut = 0;  // deal, hit, stand
        float bet2XIn = 0, bet2XOut = 0;
        float surrenderIn = 0, surrenderOut = 0;
    } slides;
    // Shows the hand's net result beside the bet once it is settled.
    platform::Ref<HandResultFigure> handResult;

    void Start() override;

    // Buttons.
    void onPlusBetClick();
    void onMinusClick();
    void onDoubleBetClick();
    void onDoubleDownClick();
    void onPlayerHUDClick();
    void onBackButtonClick();

    // Called by the table.
    bool onDealClick();
    // Pays bet x multiplier.
    void onResult(float scoreMultiplayer);
    // The hand is over (HandReports): pays what it returns and keeps its net figure.
    void onHandOver(const HandOutcome& outcome);
    // Gives the hand up: the button's sound, then half the stake back, paid as the hand's outcome.
    void onSurrenderClick();
    void onSurrenderClick(const HandOutcome& surrendered);
    void tweenDealButton(bool forward);
    void tweenHitButton(bool forward);
    void tweenStandButton(bool forward);
    void tweenBet2XButton(bool forward);
    void tweenSurrenderButton(bool forward);
    // Shows what the last hand won or lost against every stake it took, once
    // the result is in view (the hole card's face up).
    void showHandResult();

    void setCurrentBet(int bet, bool plus);
    platform::Routine PlayScaleAnimationOnCollection(int start, int final);

private:
    // The saved balance, which admits stakes.
    int tableCoins() const;
    void showBet();
    void openInsufficientCoinsOffer();
    void slide(const platform::Ref<platform::GameObject>& button, float x);
    // The table's step times at its deal speed: slides and count-ups keep pace with the cards.
    moves::MoveTimes moveTimes() const;
    void hideHandResult();
    void pay(int payout, float scoreMultiplayer);
    // A count-up of the table panel's coin label at the table's speed.
    CountUpSteps countUpSteps() const;
    platform::Routine showHandResultInView(long long net);

    long long lastNet_ = 0;  // the last hand's net result
    platform::RoutineId resultShowing_ = 0;  // the net figure waiting for the result to be in view
};

}  // namespace cardova
