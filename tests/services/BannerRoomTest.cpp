/*
 * Checks on the home screen and at the table, before and during a hand, that the advert banner
 * covers no visible button. A local advert network supplies a real banner object, and the helper
 * compares its rectangle with those of the buttons that VisibleScreen reports.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/VisibleScreen.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ui/Button.h"
#include "support/GameRun.h"

namespace cardova {
namespace {

using cardova::testing::GameRun;
using cardova::testing::phone;

// Every button a player can see lies wholly above the banner strip.
void expectNoButtonUnderTheBanner(GameRun& s, const char* where) {
    SCOPED_TRACE(where);
    app::VisibleScreen screen(s.engine().scene());
    const platform::GameObject* banner = s.engine().scene().find("AdBanner");
    ASSERT_NE(banner, nullptr);
    // Stays at zero height if the banner is not among the visible elements, and the check below
    // then stops the helper.
    platform::render::CanvasRect strip{};
    for (const auto& e : screen.elements())
        if (e.object == banner) strip = e.rect;
    ASSERT_GT(strip.h, 0.0f) << "the banner is not shown";
    // A rectangle's y is its centre and grows upwards, so half the height gives the edge.
    const float top = strip.y + strip.h / 2;
    int buttons = 0;
    for (const auto& e : screen.elements()) {
        if (e.unseen != app::Unseen::No || !e.object->get<platform::Button>()) continue;
        if (e.object->name().rfind("Ad", 0) == 0 && e.object->name() != "AdButton") continue;  // the adverts' own
        ++buttons;
        EXPECT_GE(e.rect.y - e.rect.h / 2, top) << e.object->name();
    }
    // Keeps the test from passing because hardly any button was found.
    EXPECT_GT(buttons, 3);
}

TEST(BannerRoom, TheBannerCoversNoControlOfTheHomeScreenOrTheTable) {
    platform::Services services;
    platform::LocalAdSettings ads;
    // Shorter than the 1 s run below, so the banner has loaded before the first check.
    ads.loadSeconds = 0.5f;
    services.adverts = std::make_unique<platform::LocalAdNetwork>(ads);
    GameRun s(phone(), std::move(services));
    s.run(1.0f);
    expectNoButtonUnderTheBanner(s, "home");
    ASSERT_TRUE(s.press("PlayButton"));
    s.run(0.5f);
    expectNoButtonUnderTheBanner(s, "table before the deal");
    ASSERT_TRUE(s.press("DealButton"));
    s.run(3.0f);
    expectNoButtonUnderTheBanner(s, "table in a hand");
}

}  // namespace
}  // namespace cardova
