/*
 * Shows three missions, pays for a completed one and restarts its count. The store is the source
 * for the counts: a refresh copies them into GameGlobal, draws the bars from them, and then
 * decides from the bars which buttons are on. Collecting resets the mission first, then starts the
 * badge's flight and the coin count-up. Hiding the screen stops the flights and returns the
 * badges.
 */
#include "player/MissionsScreen.h"

#include <algorithm>
#include <string>

#include "effects/PlayScaleAnimationOnCollection.h"
#include "platform/ClampedInt.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "player/GameGlobal.h"
#include "player/RewardCollection.h"
#include "screens/HomeScreen.h"
#include "screens/SubScreenPopup.h"
#include "services/SoundManager.h"

namespace cardova {

namespace PP = platform::PlayerPrefs;

namespace {

// The members refer to GameGlobal's own variables, so writing progress or goal through even a
// const Mission changes the shared value.
struct Mission {
    const std::string& key;
    const std::string& goalKey;
    int& progress;
    int& goal;
    int defaultGoal;
};

// The record's three missions, 1 to 3, at index 0 to 2.
std::array<Mission, 3> missions() {
    return {{
        {GameGlobal::MISSION_1, GameGlobal::MISSION_REQRD_1, GameGlobal::mission_1, GameGlobal::mission_Reqrd_1, 10},
        {GameGlobal::MISSION_2, GameGlobal::MISSION_REQRD_2, GameGlobal::mission_2, GameGlobal::mission_Reqrd_2, 20},
        {GameGlobal::MISSION_3, GameGlobal::MISSION_REQRD_3, GameGlobal::mission_3, GameGlobal::mission_Reqrd_3, 20},
    }};
}

HomeScreen* homeScreen() { return SubScreenPopup::Part(&SubScreenPopup::homeScreen, ""); }

void showHomeAlert(bool shown) {
    HomeScreen* home = homeScreen();
    if (home && home->missionAlert) home->missionAlert->SetActive(shown);
}

}  // namespace

void MissionsScreen::OnEnable() {
    OpenScreen();
    // Bars before buttons: setButtonTextColor reads the fill that this call sets.
    populateMissionScreen();
    setButtonTextColor();
}

void MissionsScreen::OnDisable() {
    for (std::size_t i = 0; i < coinRewardAnim.size(); ++i) putBadgeBack(i);
}

void MissionsScreen::putBadgeBack(std::size_t i) {
    // Both slides are cancelled before the badge is moved, or a running one would pull it away
    // from home again. Badge i owns slots 2i and 2i + 1, so index 2 uses 4 and 5.
    platform::TweenHandle(flights_[2 * i]).cancel();
    platform::TweenHandle(flights_[2 * i + 1]).cancel();
    if (platform::GameObject* badge = coinRewardAnim[i].get()) {
        badge->SetActive(false);
        badge->setLocalPosition(rewardFlight.home);
    }
}

void MissionsScreen::OpenScreen() { panel.open(*this, tweenParent.get()); }

void MissionsScreen::closeScreen() {
    CloseSteps steps;
    // Hidden even with a mission left uncollected; the next refresh lights it again.
    steps.beforeInactive = [] { showHomeAlert(false); };
    panel.close(*this, tweenParent.get(), std::move(steps));
}

void MissionsScreen::onContinueClick() {
    SoundManager::PlayNamed("ButtonSound");
    closeScreen();
}

// Goals are loaded and repaired in a first pass, because the second compares each count with its
// goal. A missing goal key is created from the value in memory, a missing count starts at 0. The
// home badge is only ever lit here; closeScreen puts it out.
void MissionsScreen::FillMissionData() {
    ++refreshes_;
    for (const Mission& m : missions()) {
        if (!PP::HasKey(m.goalKey)) PP::SetInt(m.goalKey, m.goal);
        m.goal = PP::GetInt(m.goalKey);
        if (m.goal < 1) {
            // A damaged goal would make every bar divide by zero or read as done.
            platform::Log::error("Zarvik mission goal ", m.goal, " under ", m.goalKey, " is not a goal; using ",
                                 m.defaultGoal);
            m.goal = m.defaultGoal;
            PP::SetInt(m.goalKey, m.goal);
        }
    }
    for (const Mission& m : missions()) {
        if (PP::HasKey(m.key)) {
            m.progress = PP::GetInt(m.key);
            if (m.progress >= m.goal) showHomeAlert(true);
        } else {
            m.progress = 0;
            PP::SetInt(m.key, 0);
        }
    }
    populateMissionScreen();
    setButtonTextColor();
}

void MissionsScreen::populateMissionScreen() {
    const auto all = missions();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Mission& m = all[i];
        if (!PP::HasKey(m.key)) continue;
        m.progress = PP::GetInt(m.key);
        // OnEnable can get here without FillMissionData having checked the goal, so it is kept at
        // 1 or more for the division. With a goal of 10, a count of 3 fills 0.3, and a count of 12
        // reads "10/10".
        const int goal = std::max(m.goal, 1);
        if (auto* bar = missionSlider[i].get())
            bar->setFillAmount(static_cast<float>(m.progress) / static_cast<float>(goal));
        if (auto* text = progressText[i].get())
            text->text = std::to_string(std::clamp(m.progress, 0, goal)) + "/" + std::to_string(goal);
    }
}

void MissionsScreen::setButtonTextColor() {
    for (std::size_t i = 0; i < missionSlider.size(); ++i) {
        const platform::Image* bar = missionSlider[i].get();
        // A mission without a bar counts as incomplete and its button stays off.
        setCollectable(collectButtons[i], buttonText[i], bar && bar->fillAmount() >= 1.0f);
    }
}

// The number indexes the arrays unchecked and must be 1 to 3, as the three click handlers pass it.
// The count is reset before the coins are paid, so a refresh during the animation finds the
// mission incomplete and leaves the button off.
void MissionsScreen::collect(int missionNumber) {
    const auto i = static_cast<std::size_t>(missionNumber - 1);
    SoundManager::PlayNamed("ButtonSound");
    setCollectable(collectButtons[i], buttonText[i], false);
    onClaimResetMissions(missionNumber);

    start = PP::GetInt(GameGlobal::PLAYERCOIN);
    final = platform::addClamped(start, coinRewards[i], GameGlobal::PLAYERCOIN);
    if (platform::GameObject* badge = coinRewardAnim[i].get()) {
        badge->SetActive(true);
        const platform::Vec2 to = rewardFlight.to[i];
        // The ids are kept so that putBadgeBack can stop both slides, one for each axis.
        flights_[2 * i] = platform::tween::moveAnchoredX(*badge, to.x, rewardFlight.seconds).id();
        flights_[2 * i + 1] = platform::tween::moveAnchoredY(*badge, to.y, rewardFlight.seconds).id();
    }
    // Its first step stores the reward through the coin event.
    StartCoroutine(PlayScaleAnimationOnCollection(start, final, static_cast<int>(i)));
}

// The goal stays as it is, so the same mission can be earned again. Being public, this checks the
// number itself; one outside 1 to 3 resets nothing but still plays the sound.
void MissionsScreen::onClaimResetMissions(int missionNumber) {
    if (missionNumber >= 1 && missionNumber <= 3) {
        const auto i = static_cast<std::size_t>(missionNumber - 1);
        restartBar(missionSlider[i], 1.0f, 0.0f);
        const auto all = missions();
        const Mission& m = all[i];
        m.progress = 0;
        PP::SetInt(m.key, 0);
        if (auto* text = progressText[i].get()) text->text = "0/" + std::to_string(std::max(m.goal, 1));
    }
    SoundManager::PlayNamed("LevelUpSound");
}

platform::Routine MissionsScreen::PlayScaleAnimationOnCollection(int from, int to, int index) {
    CountUpSteps steps = homeCoinCountUp(0.6f);
    // The index is captured by value because the step runs after this function has returned.
    steps.afterWait = [this, index] { putBadgeBack(static_cast<std::size_t>(index)); };
    return cardova::PlayScaleAnimationOnCollection(from, to, std::move(steps));
}

}  // namespace cardova
