#include "screens/SubScreenPopup.h"

#include <algorithm>

#include "effects/ProgressBarNewScript.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/SingleInstance.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ClampedInt.h"
#include "platform/ui/NumberText.h"
#include "player/GameGlobal.h"
#include "player/LevelUpScript.h"
#include "player/MainApp.h"
#include "player/UserStatsManager.h"
#include "screens/PlayerProfile.h"
#include "screens/PopupScript.h"
#include "screens/ReleasedVersion.h"
#include "services/LeaderboardScript.h"
#include "services/RemoteSettingsHelper.h"
#include "table/ResultHold.h"

namespace cardova {

namespace PP = platform::PlayerPrefs;

platform::Ref<SubScreenPopup> SubScreenPopup::_instance;

platform::Ref<SubScreenPopup> SubScreenPopup::Instance() {
    if (_instance) return _instance;
    if (!platform::Engine::exists()) return {};
    if (SubScreenPopup* hub = platform::Engine::get().findObjectOfType<SubScreenPopup>(true)) {
        _instance = hub->ref<SubScreenPopup>();
    }
    return _instance;
}

void SubScreenPopup::logMissing(std::string_view undone) { platform::Log::error("Zarvik ", undone); }

void SubScreenPopup::Start() {
    // After the splash the fetch has long reported; a menu scene started on
    // its own waits for it, so the check reads the released version.
    settingsIn_ = RemoteSettingsHelper::whenLoaded(*this, [](SubScreenPopup& self) { self.checkVersion(); });
}

void SubScreenPopup::checkVersion() {
    const RemoteSettingsHelper* remote = RemoteSettingsHelper::instance.get();
    const std::string& running = platform::Application::version();
    if (!remote || !releasedIsNewer(running, remote->version)) return;
    if (PopupScript* popup = popupScriptRef.get()) {
        popup->openScreen();
    } else {
        platform::Log::error("Zarvik version ", remote->version, " is out but there is no update popup");
    }
}

void SubScreenPopup::OnEnable() {
    // The coin and experience handlers do not follow the enabled state: once
    // the hub has been enabled they stay until it is destroyed, because a
    // change raised while it is hidden would otherwise be lost, never stored.
    if (!coinsSub_.active()) coinsSub_ = listen(MainApp::updatePlayerCoins, [this](int d) { updateUserCoin(d); });
    if (!xpSub_.active()) xpSub_ = listen(MainApp::updatePlayerXP, [this](int d) { updateUserXP(d); });
    // The back key quits on every screen while the hub is enabled; it comes
    // as an event, so no frame has to look for it.
    backKeySub_ = listen(platform::Input::keyPressed(), [](platform::KeyCode key) {
        if (key == platform::KeyCode::Escape) platform::Application::Quit();
    });
}

void SubScreenPopup::OnDestroy() { platform::dropInstance(_instance, *this); }

void SubScreenPopup::OnDisable() { backKeySub_.reset(); }

// The coin path, written once; every change of the balance takes it.
// 1. Betting takes a stake (onDealClick, onDoubleDownClick) or pays a result
//    (onResult) by starting a count-up PlayScaleAnimationOnCollection(start,
//    final) on the table panel's coin label, start being the saved balance
//    (Balance::saved). A reward that pays coins starts the same count-up on
//    the label it counts.
// 2. The count-up holds its label, then its first step raises
//    MainApp::updatePlayerCoins with final - start (MainApp::fireCoins); this
//    handler receives it.
// 3. Here: the saved balance plus the change, kept inside an int, becomes
//    GameGlobal::playerCoins and "PLAYERCOIN" (the store commits it with the
//    rest of the frame's changes at the frame's end, so a settled hand is one
//    transaction); then the profile's coin label and both panels' coin labels
//    show it, except a label a count-up holds, and the leaderboard is told.
// 4. The count-up runs its label from start to final; when it ends, is taken
//    over by a newer one or its owner hides, the label rests on "PLAYERCOIN"
//    (CoinLabel). A coin label shown again shows "PLAYERCOIN" too.
// 5. Each panel's start refills a balance of 19 or less to 2000. Stakes are
//    admitted against "PLAYERCOIN"; no panel keeps a balance of its own.
void SubScreenPopup::updateUserCoin(int data) {
    if (!PP::HasKey(GameGlobal::PLAYERCOIN)) {
        platform::Log::warning("Zarvik coin change ", data, " before the coins exist is ignored");
        return;
    }
    coins = platform::addClamped(PP::GetInt(GameGlobal::PLAYERCOIN), data, GameGlobal::PLAYERCOIN);
    GameGlobal::playerCoins = coins;
    PP::SetInt(GameGlobal::PLAYERCOIN, coins);

    if (auto* profile = playerProfile.get()) {
        if (auto* label = profile->playerCoins.get()) setNumber(*label, coins);
    }
    if (auto* table = gamePlayHUD.get()) table->showSavedCoins();
    if (auto* home = homeHUD.get()) home->showSavedCoins();
    if (auto* board = LeaderboardScript::instance.get()) {
        board->UpdateLeaderboard();
    } else {
        platform::Log::warning("Zarvik no leaderboard to report the balance to");
    }
}

namespace {
void restartBar(UserStatsManager* panel, float from, float to) {
    if (!panel) return;
    ProgressBarNewScript* bar = panel->progressBar();
    if (!bar) return;
    if (auto* fg = bar->ForgroundImage.get()) fg->setFillAmount(from);
    bar->updateFillAmount(to);
}
}  // namespace

void SubScreenPopup::updateUserXP(int data) {
    if (!PP::HasKey(GameGlobal::PLAYERXP)) {
        platform::Log::warning("Zarvik experience gain ", data, " before the experience exists is ignored");
        return;
    }
    const int before = PP::GetInt(GameGlobal::PLAYERXP);
    xp = platform::addClamped(before, data, GameGlobal::PLAYERXP);
    const int required = GameGlobal::requiredXP(GameGlobal::playerLevel);
    // There is no level above the top one: its bar fills and stays full.
    const bool atTop = GameGlobal::playerLevel >= GameGlobal::topLevel;
    if (atTop) xp = std::min(xp, required);
    GameGlobal::playerCurrentXPValue = xp;
    PP::SetInt(GameGlobal::PLAYERXP, xp);

    const float r = static_cast<float>(required);
    currentFillAmount = static_cast<float>(before) / r;
    nextFillAmount = static_cast<float>(xp) / r;
    LevelUpScript* levelUp = nullptr;
    if (!atTop && GameGlobal::playerCurrentXPValue >= required) {
        levelUp = levelupScreen.get();
        // The new level is saved with the experience that reached it.
        if (levelUp) levelUp->reachNextLevel();
        else platform::Log::error("Zarvik level reached but there is no level-up screen");
    }
    // A hand's experience shows once its result does.
    if (ResultHold::held() && gameObject().activeInHierarchy())
        StartCoroutine(showXPInView(currentFillAmount, nextFillAmount, levelUp != nullptr));
    else
        showXP(currentFillAmount, nextFillAmount, levelUp != nullptr);
}

void SubScreenPopup::showXP(float from, float to, bool levelReached) {
    restartBar(gamePlayHUD.get(), from, to);
    restartBar(homeHUD.get(), from, to);
    StartCoroutine(updateProgressBar());
    if (!levelReached) return;
    if (auto* levelUp = levelupScreen.get()) levelUp->showLevelUp();
    restartBar(gamePlayHUD.get(), 1.0f, 0.0f);
    restartBar(homeHUD.get(), 1.0f, 0.0f);
}

platform::Routine SubScreenPopup::showXPInView(float from, float to, bool levelReached) {
    co_await platform::WaitUntil([] { return !ResultHold::held(); });
    showXP(from, to, levelReached);
}

platform::Routine SubScreenPopup::updateProgressBar() {
    co_await platform::WaitForSeconds{0.2f};
    const float ratio =
        static_cast<float>(xp) / static_cast<float>(GameGlobal::requiredXP(GameGlobal::playerLevel));
    for (UserStatsManager* panel : {gamePlayHUD.get(), homeHUD.get()}) {
        if (!panel) continue;
        if (auto* img = panel->playerXPProgress.get()) img->setFillAmount(ratio);
    }
}

}  // namespace cardova
