/*
 * Steps a bare scene at a fixed 60 frames a second and checks how two progress bars travel: an
 * image fill that waits before moving, and a slider that rises faster than it falls. Tests set a
 * starting value, ask for a target, run simulated seconds and read the value back. A scheduler
 * with nothing running shows that the movement has ended.
 */
#include <gtest/gtest.h>

#include "effects/ProgressBar.h"
#include "effects/ProgressBarNewScript.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace cardova {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct BarScene {
    platform::Engine engine;
    ProgressBarNewScript* bar = nullptr;
    platform::Image* image = nullptr;
    ProgressBar* sliderBar = nullptr;
    platform::Slider* slider = nullptr;

    // The image is linked while the scene is built, before the one frame that runs ahead of any
    // test.
    BarScene() {
        engine.buildScene("Bars", [&](platform::Scene&) {
            auto& obj = platform::GameObject::create("Bar");
            image = &obj.add<platform::Image>();
            bar = &obj.add<ProgressBarNewScript>();
            bar->ForgroundImage = image->ref<platform::Image>();
            auto& s = platform::GameObject::create("SliderBar");
            slider = &s.add<platform::Slider>();
            sliderBar = &s.add<ProgressBar>();
        });
        engine.frame(kFrame);
    }
    void run(float seconds) {
        // Adding a half rounds to the nearest whole frame, so 0.55 s is 33 frames even if the
        // product lands just under 33; 0.09 s is 5.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.frame(kFrame);
    }
    std::size_t running() { return engine.scheduler().running(); }
};

TEST(ImageBar, MovesAtItsSpeedAfterATenthAndEndsPastTheTargetOrOnTheBound) {
    struct Case {
        float from, to;
        float endsBy;        // seconds
        float endLo, endHi;  // where the fill ends
    };
    // The fill covers about 1.0 a second: 0.2 to 0.6 needs the 0.1 s wait plus 0.4 s, inside the
    // 0.09 + 0.55 s run.
    const Case cases[] = {
        {0.5f, 1.0f, 0.65f, 1.0f, 1.0f},            // reaches the top bound and stops there
        {0.5f, 0.0f, 0.65f, 0.0f, 0.0f},            // down to the bottom bound
        {0.2f, 0.6f, 0.55f, 0.6f, 0.6f + kFrame},   // up to one step past
        {0.9f, 0.3f, 0.75f, 0.3f - kFrame, 0.3f},   // down to one step past
        {0.5f, 0.5f, 0.2f, 0.5f, 0.5f + kFrame},    // already there: one step up
    };
    for (const Case& c : cases) {
        BarScene s;
        s.image->setFillAmount(c.from);
        s.bar->updateFillAmount(c.to);
        s.run(0.09f);
        EXPECT_EQ(s.image->fillAmount(), c.from) << "waits a tenth first";
        s.run(c.endsBy);
        EXPECT_EQ(s.running(), 0u) << c.from << "->" << c.to;
        EXPECT_GE(s.image->fillAmount(), c.endLo - 1e-5f);
        EXPECT_LE(s.image->fillAmount(), c.endHi + 1e-5f);
    }
}

TEST(ImageBar, HalfToFullTakesAboutSixTenths) {
    BarScene s;
    s.image->setFillAmount(0.5f);
    s.bar->updateFillAmount(1.0f);
    s.run(0.55f);
    EXPECT_LT(s.image->fillAmount(), 1.0f);
    s.run(0.07f);
    EXPECT_EQ(s.image->fillAmount(), 1.0f);
}

TEST(SliderBar, RaisesByAnAmountAndLowersToAValueTenTimesSlower) {
    BarScene s;
    const float step = 0.5f * kFrame;  // fillSpeed x one frame, per resume
    s.slider->setValue(0.2f);
    // Raising takes an amount, 0.2 + 0.3 = 0.5, while lowering below takes the value to stop at.
    s.sliderBar->increamentProgress(0.3f);
    EXPECT_FLOAT_EQ(s.sliderBar->targetProgress, 0.5f);
    s.run(0.5f);
    const float raisedInHalfASecond = s.slider->value() - 0.2f;
    s.run(1.5f);
    EXPECT_GE(s.slider->value(), 0.5f);
    EXPECT_LE(s.slider->value(), 0.5f + step + 1e-5f);
    EXPECT_EQ(s.running(), 0u);

    const float top = s.slider->value();
    s.sliderBar->decreamentProgress(0.45f);
    s.run(0.5f);
    const float loweredInHalfASecond = top - s.slider->value();
    // A factor of five leaves room for start-up frames and for the raise nearing its target within
    // the half second.
    EXPECT_GT(raisedInHalfASecond, 5 * loweredInHalfASecond);
    s.run(2.0f);
    EXPECT_LE(s.slider->value(), 0.45f);
    EXPECT_GE(s.slider->value(), 0.45f - step - 1e-5f);
    EXPECT_EQ(s.running(), 0u);
}

}  // namespace
}  // namespace cardova
