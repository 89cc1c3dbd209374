#include "player/MissionsScreen.h"

#include "platform/prefs/PreferenceStore.h"
#include "player/GameGlobal.h"
#include "screens/HomeScreen.h"
#include "screens/SubScreenPopup.h"

namespace cardova {

namespace PP = platform::PlayerPrefs;

void MissionsScreen::OnEnable() { OpenScreen(); }

void MissionsScreen::OpenScreen() { panel.open(*this, tweenParent.get()); }

void MissionsScreen::closeScreen() {
    CloseSteps steps;
    steps.beforeInactive = [] {
        SubScreenPopup* hub = SubScreenPopup::Instance().get();
        HomeScreen* home = hub ? hub->homeScreen.get() : nullptr;
        if (home && home->missionAlert) home->missionAlert->SetActive(false);
    };
    panel.close(*this, tweenParent.get(), std::move(steps));
}

void MissionsScreen::FillMissionData() {
    ++refreshes_;
    struct Mission {
        const std::string& key;
        const std::string& goalKey;
        int& progress;
        int& goal;
    };
    const Mission missions[] = {
        {GameGlobal::MISSION_1, GameGlobal::MISSION_REQRD_1, GameGlobal::mission_1, GameGlobal::mission_Reqrd_1},
        {GameGlobal::MISSION_2, GameGlobal::MISSION_REQRD_2, GameGlobal::mission_2, GameGlobal::mission_Reqrd_2},
        {GameGlobal::MISSION_3, GameGlobal::MISSION_REQRD_3, GameGlobal::mission_3, GameGlobal::mission_Reqrd_3},
    };
    bool anyComplete = false;
    for (const Mission& m : missions) {
        if (!PP::HasKey(m.key)) PP::SetInt(m.key, 0);
        if (!PP::HasKey(m.goalKey)) PP::SetInt(m.goalKey, m.goal);
        m.progress = PP::GetInt(m.key);
        m.goal = PP::GetInt(m.goalKey);
        anyComplete = anyComplete || m.progress >= m.goal;
    }
    if (!anyComplete) return;
    SubScreenPopup* hub = SubScreenPopup::Instance().get();
    HomeScreen* home = hub ? hub->homeScreen.get() : nullptr;
    if (home && home->missionAlert) home->missionAlert->SetActive(true);
}

}  // namespace cardova
