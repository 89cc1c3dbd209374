/*
 * Checks how SoundManager finds, plays, stops and silences sounds, in a small scene on a silent
 * audio device. SoundScene creates the service, gives it the sounds and runs one frame so that it
 * can set itself up. The tests then call it directly or through the static PlayNamed and
 * StopNamed, and compare the clips the device recorded, in order, with what they expect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ServiceObjectsContent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "services/SoundManager.h"

namespace cardova {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct SoundScene {
    platform::Engine engine;
    SoundManager* sound = nullptr;
    std::vector<std::string> logLines;

    explicit SoundScene(std::vector<Sound> sounds) {
        platform::Log::setSink([this](platform::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        engine.buildScene("Sound", [&](platform::Scene&) {
            sound = &platform::GameObject::create("SoundManager").add<SoundManager>();
            sound->sounds = std::move(sounds);
        });
        // The sounds must be in place before this frame, because the sources are made from them
        // when the service starts.
        engine.frame(kFrame);
    }
    // The sink points at this object, and logLines is destroyed before engine. Without the reset,
    // a line logged while the engine goes down would be added to a dead vector.
    ~SoundScene() { platform::Log::setSink(nullptr); }
    std::vector<std::string> played() {
        std::vector<std::string> out;
        // The cast to a reference throws std::bad_cast on any other device, so a wrong setup can't
        // pass as silence.
        for (const auto& p : dynamic_cast<platform::SilentAudioDevice&>(engine.audio()).played()) out.push_back(p.clip);
        return out;
    }
};

Sound named(const char* name, const char* clip, bool loop = false) {
    Sound s;
    s.name = name;
    s.clip = clip;
    s.loop = loop;
    return s;
}

TEST(SoundManager, PlaysByExactNameAndTheFirstRecordOfANameWins) {
    SoundScene s({named("Hit", "clipA"), named("Hit", "clipB"), named("Coin", "coin")});
    s.sound->Play("Hit");
    s.sound->Play("hit");    // names are case-sensitive
    s.sound->Play("Coin ");  // and whole
    s.sound->Play("Nothing");
    s.sound->Stop("Nothing");
    SoundManager::PlayNamed("Coin");
    EXPECT_EQ(s.played(), (std::vector<std::string>{"clipA", "coin"}));
    // Unknown names are ignored quietly: neither Play nor Stop may log a line for them.
    EXPECT_TRUE(s.logLines.empty());
}

TEST(SoundManager, MusicLoopsUntilStoppedAndStoppingSilenceIsHarmless) {
    SoundScene s(content::gameSounds());
    s.sound->Stop("GameMusic");
    s.sound->Play("GameMusic");
    const Sound* music = nullptr;
    for (const Sound& rec : s.sound->sounds)
        if (rec.name == "GameMusic") music = &rec;
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->source->isPlaying());
    s.sound->Stop("GameMusic");
    EXPECT_FALSE(music->source->isPlaying());
    // One source per named sound, made at start.
    EXPECT_EQ(s.sound->gameObject().components().size(), 1 + s.sound->sounds.size());
}

TEST(SoundManager, ADisabledSourcePlaysNothing) {
    SoundScene s(content::gameSounds());
    s.sound->sounds.front().source->setEnabled(false);  // "ButtonSound", as the effects switch does
    s.sound->Play("ButtonSound");
    s.sound->Play("CardSound1");
    EXPECT_EQ(s.played(), (std::vector<std::string>{"CardSound1"}));
}

TEST(SoundManager, ASecondServiceDestroysItsOwnObject) {
    SoundScene s({named("Coin", "coin")});
    auto& object = platform::GameObject::create("SoundManager2");
    object.add<SoundManager>().sounds = {named("Coin", "other")};
    // A Ref tests false once its object is destroyed, so the check after the frame need not touch
    // `object`, which dangles by then.
    const platform::Ref<platform::GameObject> second = object.ref();
    s.engine.frame(kFrame);
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::instance.get(), s.sound);
    SoundManager::PlayNamed("Coin");
    EXPECT_EQ(s.played(), (std::vector<std::string>{"coin"}));
}

TEST(SoundManager, NoServiceMeansSilence) {
    platform::Engine engine;
    SoundManager::PlayNamed("ButtonSound");
    SoundManager::StopNamed("GameMusic");
    EXPECT_TRUE(dynamic_cast<platform::SilentAudioDevice&>(engine.audio()).played().empty());
}

}  // namespace
}  // namespace cardova
