#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace cardova {

// The splash: a loading bar with its percentage grows in steps of at least
// 0.1 s, holds after a step until the remote settings have reported, and when
// full loads the menu scene. The bar grows by game time, 500 pixels a second,
// so a full bar takes about two seconds at any frame rate.
class SplashSceneScript : public platform::Component {
public:
    static constexpr float kFullWidth = 1000;
    static constexpr float kHeight = 40;
    static constexpr float kPixelsPerSecond = 500;
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kFirstWait = 0.02f;

    platform::Ref<platform::Image> progressBar;
    platform::Ref<platform::Text> progressText;
    platform::Ref<platform::GameObject> rect;  // the bar's rectangle, taken from progressBar at start
    float xValue = 0;                          // the bar's width in pixels
    std::string menuScene = "MenuScene";

    void Start() override;
    // The back key quits here too, as it does on every screen of the menu.
    void OnEnable() override;
    void OnDisable() override;
    platform::Routine loadMainScene();

    float barWidth() const;

private:
    void showProgress();
    float leftEdge_ = 0;  // the bar grows rightwards from where the scene put its left end
    platform::Subscription backKey_;
};

}  // namespace cardova
