/*
 * Builds a demo scene on an engine, turns it into text with dumpScreen and searches that text for
 * lines that must or must not be there. Tests change live objects between dumps (a field's text, a
 * picture's colour, an active flag), so a before-and-after pair shows that the change itself moved
 * the output. Expected strings often include the line break, which pins where a dumped line ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "DemoScene.h"
#include "app/ScreenDump.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class ScreenDumpTest : public ::testing::Test {
protected:
    std::string dump() { return cardova::app::dumpScreen(engine.scene()); }
    // Must stay above scene, which is built from it: members are constructed in declaration order
    // and destroyed in reverse.
    platform::Engine engine;
    apptest::DemoScene scene{engine};
};

TEST_F(ScreenDumpTest, ListsWhatAPlayerSeesInDrawingOrder) {
    std::string d = dump();
    // The break right after the name shows that a usable button carries no suffix, unlike
    // StandButton below.
    EXPECT_THAT(d, HasSubstr("button DealButton\nlabel \"DealButton\"\n"));
    EXPECT_THAT(d, HasSubstr("button StandButton (not interactive)\n"));
    EXPECT_THAT(d, Not(HasSubstr("HitButton")));         // hidden
    EXPECT_THAT(d, Not(HasSubstr("DoubleDownButton")));  // slid off the canvas
    EXPECT_THAT(d, HasSubstr("label \"Your name\""));
    EXPECT_LT(d.find("DealButton"), d.find("OkButton"));

    scene.field->setText("Ann");
    d = dump();
    EXPECT_THAT(d, HasSubstr("label \"Ann\""));
    EXPECT_THAT(d, Not(HasSubstr("Your name")));
}

TEST_F(ScreenDumpTest, WhatAnOpaquePictureCoversIsLeftOut) {
    scene.popup->SetActive(true);  // a see-through shade: the table still shows
    EXPECT_THAT(dump(), HasSubstr("button DealButton"));
    // Alpha 255 makes the same shade opaque, so the table's buttons and their labels drop out
    // while the popup's own remain.
    scene.popup->get<platform::Image>()->color = {0, 0, 0, 255};
    std::string d = dump();
    EXPECT_THAT(d, Not(HasSubstr("DealButton")));
    EXPECT_THAT(d, HasSubstr("button CloseButton\nlabel \"CloseButton\"\n"));
}

TEST_F(ScreenDumpTest, TheDealersHoleCardStaysSecretUnderItsBack) {
    auto card = [](const std::string& name, const std::string& sprite) {
        platform::GameObject& g = platform::GameObject::create(name);
        g.setAnchoredPosition({0, 500});
        g.setSize({170, 238});
        g.add<platform::Image>().sprite = sprite;
        return g.ref();
    };
    // Both cards get the same position and size, so the back, created second, covers the face
    // completely.
    card("Hole", "card:ACE:Spades");
    auto cover = card("Cover", "card:back");
    EXPECT_THAT(dump(), HasSubstr("picture Cover card:back\n"));
    EXPECT_THAT(dump(), Not(HasSubstr("card:ACE:Spades")));
    cover->SetActive(false);  // revealed
    EXPECT_THAT(dump(), HasSubstr("picture Hole card:ACE:Spades\n"));
}

TEST_F(ScreenDumpTest, LabelTextIsEscapedSoANameCannotForgeALine) {
    struct Case {
        const char* text;
        const char* line;
    };
    // The second case, written raw, would close its quote and put "button DealButton" on a line of
    // its own.
    const Case cases[] = {
        {"Ann", "label \"Ann\""},
        {"Ann\"\nbutton DealButton", "label \"Ann\\\"\\nbutton DealButton\""},
        {"C:\\games\\", "label \"C:\\\\games\\\\\""},
        {"tab\there\r", "label \"tab\\there\\r\""},
        {"bell\x07 del\x7F", "label \"bell\\x07 del\\x7F\""},
        {"Zo\xC3\xAB", "label \"Zo\xC3\xAB\""},  // beyond ASCII as it stands
    };
    platform::GameObject& tag = platform::GameObject::create("NameTag");
    tag.setAnchoredPosition({0, 700});
    tag.setSize({500, 80});
    auto& text = tag.add<platform::Text>();
    text.text = "Ann";
    const std::string plain = dump();
    // Baseline taken with a harmless name; a text that broke its line would raise this count.
    const auto lines = std::count(plain.begin(), plain.end(), '\n');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        text.text = c.text;
        std::string d = dump();
        EXPECT_THAT(d, HasSubstr(std::string("\n") + c.line + "\n"));
        EXPECT_EQ(std::count(d.begin(), d.end(), '\n'), lines) << "one label, one line";
    }
}

}  // namespace
