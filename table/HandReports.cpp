/*
 * Sends a finished hand out to the profile, the missions, the experience grant and the betting
 * screen. sendAll() walks a settlement's steps in order, while settle() serves hands that have
 * none. Both end in conclude(), which delivers the outcome itself.
 */
#include "table/HandReports.h"

#include "betting/GamePlayScreen.h"
#include "platform/Log.h"
#include "player/GameGlobal.h"
#include "player/MainApp.h"

namespace cardova {
namespace {

void grantXP(int xp) {
    if (MainApp* app = MainApp::instance.get())
        app->FirePlayerXPUpdateEvent(xp);
    else
        platform::Log::error("no player record to grant ", xp, " experience to");
}

}  // namespace

// Listeners of `sending` hear of a step before its update is made. A payout step is only announced
// here; the coins go through conclude().
void HandReports::send(const HandStep& step) {
    sending.raise(step);
    switch (step.kind) {
        case StepKind::MatchPlayed: MainApp::UpdatePlayerProfileData(ProfileDataType::MATCHPLAYED); break;
        case StepKind::ProfileWin: MainApp::UpdatePlayerProfileData(ProfileDataType::WIN); break;
        case StepKind::ProfilePush: MainApp::UpdatePlayerProfileData(ProfileDataType::PUSH); break;
        case StepKind::ProfileBlackjack: MainApp::UpdatePlayerProfileData(ProfileDataType::BLACKJACK); break;
        case StepKind::MissionWin: MainApp::updateMissionData(MissionType::WIN); break;
        case StepKind::MissionBlackjack: MainApp::updateMissionData(MissionType::BLACKJACK); break;
        case StepKind::MissionWinWith17Plus: MainApp::updateMissionData(MissionType::WINWITH17PLUS); break;
        case StepKind::WinXP: grantXP(GameGlobal::xpGivenOnWin); break;
        case StepKind::BlackjackXP: grantXP(GameGlobal::xpGivenOnBlackJack); break;
        case StepKind::Payout: break;  // the outcome goes out in its place
    }
}

// Followers of `settled` get the outcome before the screen acts on it. The surrender mark is read
// from side 0, the only side a surrendered hand has. With no screen, just an outcome that pays is
// logged as an error.
void HandReports::conclude(const HandOutcome& outcome, const platform::Ref<GamePlayScreen>& screen) {
    settled.raise(outcome);
    if (GamePlayScreen* s = screen.get())
        outcome.sides[0].surrendered ? s->onSurrenderClick(outcome) : s->onHandOver(outcome);
    else if (outcome.paid)
        platform::Log::error("no betting side to pay a result of ", outcome.multiplier, " to");
}

void HandReports::sendAll(const Settlement& s, const HandOutcome& outcome, const platform::Ref<GamePlayScreen>& screen) {
    bool concluded = false;
    for (std::size_t i = 0; i < s.stepCount; ++i) {
        send(s.steps[i]);
        // The flag lets only the first payout step conclude the hand, so a second one would be
        // announced but not paid again.
        if (s.steps[i].kind == StepKind::Payout && !concluded) {
            conclude(outcome, screen);
            concluded = true;
        }
    }
    // A lost hand has no payout step, yet its outcome must still reach the screen and the
    // followers.
    if (!concluded) conclude(outcome, screen);
}

void HandReports::settle(const HandOutcome& outcome, const platform::Ref<GamePlayScreen>& screen) {
    // Makes up the payout step such a hand lacks, so listeners of `sending` see a surrender's 0.5
    // as they would see a settlement's payout.
    if (outcome.paid) sending.raise(HandStep{StepKind::Payout, outcome.multiplier});
    conclude(outcome, screen);
}

}  // namespace cardova
