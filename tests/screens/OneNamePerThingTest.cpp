// Every screen calls each thing by one name: the table's buttons and badges,
// the hint, the help pages, the history and the home screen agree.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "table/TableFixture.h"

namespace cardova {
namespace {

using testing::TableFixture;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Whole words only: "draws" (a card) is not "draw" (a push).
bool hasWord(const std::string& text, const std::string& word) {
    const std::string t = lower(text), w = lower(word);
    for (std::size_t at = t.find(w); at != std::string::npos; at = t.find(w, at + 1)) {
        const bool startOk = at == 0 || !std::isalpha(static_cast<unsigned char>(t[at - 1]));
        const std::size_t end = at + w.size();
        const bool endOk = end == t.size() || !std::isalpha(static_cast<unsigned char>(t[end]));
        if (startOk && endOk) return true;
    }
    return false;
}

class OneName : public TableFixture {
protected:
    // Every text of the scene, shown or not, and the captions printed on badges.
    std::vector<std::string> everyText() const {
        std::vector<std::string> out;
        std::function<void(const platform::GameObject&)> walk = [&](const platform::GameObject& o) {
            if (const auto* t = o.get<platform::Text>()) out.push_back(t->text);
            if (const auto* i = o.get<platform::Image>(); i && i->sprite.rfind("badge:", 0) == 0)
                out.push_back(i->sprite.substr(6));
            for (const auto& c : o.children()) walk(*c);
        };
        for (const auto& root : engine->scene().roots()) walk(*root);
        return out;
    }
};

TEST_F(OneName, NoScreenUsesAnotherWordForAThingTheTableNames) {
    // The word the game uses, and the words it must never use for the same thing.
    struct Thing {
        const char* word;
        std::vector<std::string> never;
    };
    const Thing things[] = {
        {"surrender", {"give up"}},
        {"push", {"draw", "tie", "ties", "tied"}},
        {"double down", {}},
        {"leaderboard", {"ranks", "ranking", "rankings"}},
        {"help", {"how to play"}},
    };
    // Open the hint so its rows carry their words too.
    stack.assign({"TEN", "NINE", "SIX", "SEVEN"});
    ASSERT_TRUE(press("DealButton"));
    ASSERT_TRUE(waitForTurn());
    ASSERT_TRUE(press("HintButton"));
    step(0.05f);

    const auto texts = everyText();
    ASSERT_GT(texts.size(), 50u);
    for (const Thing& thing : things) {
        bool used = false;
        for (const std::string& text : texts) {
            used = used || hasWord(text, thing.word);
            for (const std::string& other : thing.never) EXPECT_FALSE(hasWord(text, other)) << '"' << text << '"';
            // "Double" alone is the button's old name; the move is "double down" everywhere.
            if (std::string(thing.word) == "double down") {
                const std::string t = lower(text);
                for (std::size_t at = t.find("double"); at != std::string::npos; at = t.find("double", at + 1)) {
                    EXPECT_EQ(t.compare(at, 11, "double down"), 0) << '"' << text << '"';
                }
            }
        }
        EXPECT_TRUE(used) << thing.word << " is named nowhere";
    }
}

}  // namespace
}  // namespace cardova
