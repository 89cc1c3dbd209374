#include "screens/SubScreenPopup.h"

#include "effects/ProgressBarNewScript.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "player/CoinMath.h"
#include "player/GameGlobal.h"
#include "player/LevelUpScript.h"
#include "player/MainApp.h"
#include "player/UserStatsManager.h"
#include "screens/PlayerProfile.h"
#include "services/LeaderboardScript.h"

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

void SubScreenPopup::subscribe() {
    MainApp::updatePlayerCoins.remove({this, "updateUserCoin"});
    MainApp::updatePlayerCoins.add({this, "updateUserCoin"}, [this](int data) { updateUserCoin(data); });
    MainApp::updatePlayerXP.remove({this, "updateUserXP"});
    MainApp::updatePlayerXP.add({this, "updateUserXP"}, [this](int data) { updateUserXP(data); });
}

void SubScreenPopup::unsubscribe() {
    MainApp::updatePlayerCoins.remove({this, "updateUserCoin"});
    MainApp::updatePlayerXP.remove({this, "updateUserXP"});
}

void SubScreenPopup::OnEnable() {
    subscribe();
    // The back key quits on every screen; it comes as an event, so no frame has to look for it.
    platform::Input::keyPressed().remove({this, "backKey"});
    platform::Input::keyPressed().add({this, "backKey"}, [](platform::KeyCode key) {
        if (key == platform::KeyCode::Escape) platform::Application::Quit();
    });
}

void SubScreenPopup::OnDisable() { platform::Input::keyPressed().remove({this, "backKey"}); }

void SubScreenPopup::OnDestroy() {
    unsubscribe();
    platform::Input::keyPressed().remove({this, "backKey"});
    if (_instance.get() == this) _instance = {};
}

void SubScreenPopup::updateUserCoin(int data) {
    if (!PP::HasKey(GameGlobal::PLAYERCOIN)) {
        platform::Log::warning("Zarvik coin change ", data, " before the coins exist is ignored");
        return;
    }
    coins = addClamped(PP::GetInt(GameGlobal::PLAYERCOIN), data);
    GameGlobal::playerCoins = coins;
    PP::SetInt(GameGlobal::PLAYERCOIN, coins);

    if (auto* profile = playerProfile.get()) {
        if (auto* label = profile->playerCoins.get()) setNumber(*label, coins);
    }
    if (auto* table = gamePlayHUD.get()) {
        table->coins = coins;
        table->showCoins(coins);
    }
    if (auto* home = homeHUD.get()) {
        home->coins = coins;
        home->showCoins(coins);
    }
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
    bar->StartCoroutine(bar->fillProgressBar(to));
}
}  // namespace

void SubScreenPopup::updateUserXP(int data) {
    if (!PP::HasKey(GameGlobal::PLAYERXP)) {
        platform::Log::warning("Zarvik experience gain ", data, " before the experience exists is ignored");
        return;
    }
    xp = addClamped(PP::GetInt(GameGlobal::PLAYERXP), data);
    GameGlobal::playerCurrentXPValue = xp;
    PP::SetInt(GameGlobal::PLAYERXP, xp);

    const int required = GameGlobal::requiredXP(GameGlobal::playerLevel);
    const float r = static_cast<float>(required);
    currentFillAmount = static_cast<float>(static_cast<long long>(xp) - data) / r;
    nextFillAmount = static_cast<float>(xp) / r;
    restartBar(gamePlayHUD.get(), currentFillAmount, nextFillAmount);
    restartBar(homeHUD.get(), currentFillAmount, nextFillAmount);

    StartCoroutine(updateProgressBar());

    if (GameGlobal::playerCurrentXPValue >= required) {
        if (auto* levelUp = levelupScreen.get()) {
            levelUp->OpenScreen();
        } else {
            platform::Log::error("Zarvik level reached but there is no level-up screen");
        }
        restartBar(gamePlayHUD.get(), 1.0f, 0.0f);
        restartBar(homeHUD.get(), 1.0f, 0.0f);
    }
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
