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

void HandReports::send(const HandStep& step, const platform::Ref<GamePlayScreen>& screen) {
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
        case StepKind::Payout:
            if (GamePlayScreen* s = screen.get())
                s->onResult(step.multiplier);
            else
                platform::Log::error("no betting side to pay a result of ", step.multiplier, " to");
            break;
    }
}

void HandReports::sendAll(const Settlement& s, const platform::Ref<GamePlayScreen>& screen) {
    for (std::size_t i = 0; i < s.stepCount; ++i) send(s.steps[i], screen);
}

}  // namespace cardova
