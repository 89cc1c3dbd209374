/*
 * Checks how UI widgets limit what they are given: fill amounts and slider values are held within
 * their ranges, and an input field counts and deletes whole characters, not bytes. The first two
 * are tested on bare objects without an engine; the input field is built in a scene, on the same
 * game object as the text label it writes to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace enginetest {
namespace {

struct FillCase {
    float given, expected;
};

class FillTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillTest, FillAmountStaysBetweenEmptyAndFull) {
    platform::Image image;
    image.setFillAmount(GetParam().given);
    EXPECT_EQ(image.fillAmount(), GetParam().expected);
}

// NaN compares false with every bound, so a plain clamp could let it through; here it must come
// out as 0.
INSTANTIATE_TEST_SUITE_P(Fills, FillTest,
                         testing::Values(FillCase{-0.5f, 0}, FillCase{0, 0}, FillCase{0.25f, 0.25f}, FillCase{1, 1},
                                         FillCase{2, 1}, FillCase{std::numeric_limits<float>::infinity(), 1},
                                         FillCase{std::numeric_limits<float>::quiet_NaN(), 0}));

TEST(SliderTest, KeepsWithinItsRangeAndReportsOnlyChanges) {
    platform::Slider slider;
    slider.minValue = 0;
    slider.maxValue = 10;
    std::vector<float> reported;
    slider.onValueChanged = [&](float v) { reported.push_back(v); };
    slider.setValue(4);
    slider.setValue(4);
    slider.setValue(25);
    slider.setValue(std::numeric_limits<float>::quiet_NaN());
    slider.setValue(-3);
    // The repeated 4 adds nothing, 25 is reported as 10, and NaN and -3 together add a single 0.
    EXPECT_THAT(reported, testing::ElementsAre(4, 10, 0));
    EXPECT_EQ(slider.normalized(), 0);
}

class InputFieldTest : public EngineTest {};

TEST_F(InputFieldTest, LimitCountsCharactersAndBackspaceRemovesAWholeOne) {
    platform::InputField* field = nullptr;
    platform::Text* label = nullptr;
    build([&](platform::Scene&) {
        auto& obj = platform::GameObject::create("Name");
        field = &obj.add<platform::InputField>();
        label = &obj.add<platform::Text>();
        field->textComponent = label->ref<platform::Text>();
        // The four characters kept take 7 bytes in UTF-8 (1 + 1 + 2 + 3), so a limit on bytes
        // would cut the text too early.
        field->characterLimit = 4;
    });
    field->type("Zoë♠xyz");
    EXPECT_EQ(field->text, "Zoë♠");
    EXPECT_EQ(label->text, "Zoë♠");
    field->backspace();
    field->backspace();
    EXPECT_EQ(field->text, "Zo");
    std::string ended;
    field->onEndEdit = [&](const std::string& t) { ended = t; };
    field->endEdit();
    EXPECT_EQ(ended, "Zo");
}

}  // namespace
}  // namespace enginetest
