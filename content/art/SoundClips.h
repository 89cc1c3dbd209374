#pragma once
#include <map>
#include <string>

#include "platform/audio/SdlAudioDevice.h"

namespace cardova::content::art {

// The game's six short sounds, made from tones and noise: "ButtonSound",
// "CardSound1", "CoinSound", "CoinDecreaseSound", "MissionSound" and
// "LevelUpSound". The music, "GameMusic", is made apart (LoungeMusic.h, on a
// worker: MusicWorker.h).
std::map<std::string, platform::PcmClip> synthesizeGameSounds();

}  // namespace cardova::content::art
