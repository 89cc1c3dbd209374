#pragma once
#include <map>
#include <string>

#include "platform/audio/SdlAudioDevice.h"

namespace cardova::content::art {

// The game's seven sounds, made from tones and noise: "ButtonSound",
// "CardSound1", "GameMusic" (a loop), "CoinSound", "CoinDecreaseSound",
// "MissionSound" and "LevelUpSound".
std::map<std::string, platform::PcmClip> synthesizeGameSounds();

}  // namespace cardova::content::art
