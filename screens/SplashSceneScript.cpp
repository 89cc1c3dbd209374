#include "screens/SplashSceneScript.h"

#include <algorithm>
#include <cstdio>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "services/RemoteSettingsHelper.h"

namespace cardova {

void SplashSceneScript::Start() {
    platform::Image* bar = progressBar.get();
    if (!bar) {
        platform::Log::error("Zarvik splash has no progress bar; loading ", menuScene, " at once");
        platform::Engine::get().loadScene(menuScene);
        return;
    }
    rect = bar->gameObject().ref();
    leftEdge_ = rect->anchoredPosition().x - rect->size().x / 2;
    xValue = 0;
    showProgress();
    bar->setFillAmount(0);  // once; the bar draws whole (no fill method) and its width carries the progress
    if (auto* text = progressText.get()) text->text = "0%";
    StartCoroutine(loadMainScene());
}

void SplashSceneScript::OnEnable() {
    backKey_ = listen(platform::Input::keyPressed(), [](platform::KeyCode key) {
        if (key == platform::KeyCode::Escape) platform::Application::Quit();
    });
}

void SplashSceneScript::OnDisable() { backKey_.reset(); }

float SplashSceneScript::barWidth() const {
    const platform::GameObject* r = rect.get();
    return r ? r->size().x : 0.0f;
}

void SplashSceneScript::showProgress() {
    // Never past full: a long last step shows 100%, not 104%.
    const float width = std::clamp(xValue, 0.0f, kFullWidth);
    if (platform::GameObject* r = rect.get()) {
        r->setSize({width, kHeight});
        r->setAnchoredPosition({leftEdge_ + width / 2, r->anchoredPosition().y});
    }
    if (auto* text = progressText.get()) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%d%%", static_cast<int>(width / 10));
        text->text = buf;
    }
}

platform::Routine SplashSceneScript::loadMainScene() {
    xValue = 0;
    co_await platform::WaitForSeconds{kFirstWait};
    while (barWidth() < kFullWidth) {
        const double stepStart = platform::Time::time();
        co_await platform::WaitForSeconds{kStepSeconds};
        // The step's own game time, so a slow or fast frame rate changes the number of
        // steps, not the length of the splash; time spent holding below is not counted.
        xValue += static_cast<float>(platform::Time::time() - stepStart) * kPixelsPerSecond;
        showProgress();
        if (!RemoteSettingsHelper::reported())
            co_await platform::WaitUntil([] { return RemoteSettingsHelper::reported(); });
    }
    platform::Engine::get().loadScene(menuScene);
}

}  // namespace cardova
