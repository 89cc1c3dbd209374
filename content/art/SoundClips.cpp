/*
 * Calculates the game's short effects instead of loading recordings. Each builder opens its own
 * Synth of a fixed length, lays tones, noise or a glide into it at offsets in seconds, and passes
 * it to finish for levelling, fading and conversion. As every Synth starts from the same noise
 * seed, the clips come out alike on each call.
 */
#include "content/art/SoundClips.h"

#include <array>
#include <cmath>

#include "content/art/Synth.h"

namespace cardova::content::art {
namespace {

constexpr int kRate = platform::SdlAudioDevice::kRate;

// Equal temperament around note 69 at 440 Hz: 12 steps double the pitch, so note 81 gives 880 Hz.
double note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Levels first, so peak sets the loudness however many layers were summed; the fade comes after
// and can only lower samples.
platform::PcmClip finish(Synth& s, double peak) {
    s.normalize(peak);
    s.fadeEdges(0.003);
    return {s.stereo()};
}

platform::PcmClip button() {
    Synth s(0.09, kRate);
    s.tone(0, 1320, 0.08, 0.8, 60, 2, 0.3);
    s.noise(0, 0.012, 0.4, 0.2, 200);
    return finish(s, 0.55);
}

platform::PcmClip card() {
    // A card flicked onto felt: a soft brushed swish and a dull tap.
    Synth s(0.16, kRate);
    s.noise(0, 0.13, 0.7, 0.55, 22);
    s.noise(0.09, 0.05, 0.8, 0.85, 60);
    s.tone(0.09, 140, 0.05, 0.4, 70, 1);
    return finish(s, 0.6);
}

platform::PcmClip coin() {
    Synth s(0.45, kRate);
    s.tone(0, note(95), 0.2, 0.6, 14, 4, 0.45);
    // Ends at 0.07 + 0.38 = 0.45 s, the full clip; anything longer would be cut off.
    s.tone(0.07, note(100), 0.38, 0.7, 9, 4, 0.45);
    return finish(s, 0.6);
}

platform::PcmClip coinDecrease() {
    Synth s(0.5, kRate);
    s.tone(0, note(81), 0.16, 0.6, 12, 3, 0.4);
    s.tone(0.11, note(77), 0.16, 0.6, 12, 3, 0.4);
    s.tone(0.22, note(72), 0.26, 0.6, 9, 3, 0.4);
    return finish(s, 0.5);
}

platform::PcmClip mission() {
    Synth s(0.9, kRate);
    const std::array<int, 4> steps{72, 76, 79, 84};
    for (std::size_t i = 0; i < steps.size(); ++i)
        s.tone(i * 0.09, note(steps[i]), 0.6, 0.5, 6, 4, 0.4);
    return finish(s, 0.6);
}

platform::PcmClip levelUp() {
    Synth s(1.5, kRate);
    const std::array<int, 5> steps{67, 72, 76, 79, 84};
    for (std::size_t i = 0; i < steps.size(); ++i)
        s.tone(i * 0.1, note(steps[i]), 0.35, 0.5, 7, 4, 0.45);
    // The closing chord enters at 0.55 s, over the tail of the last run note (0.4 to 0.75 s), and
    // ends at 1.45 s, inside the 1.5 s buffer.
    for (int n : {72, 76, 79, 84}) s.tone(0.55, note(n), 0.9, 0.35, 3, 3, 0.4);
    s.glide(0.5, 400, 1200, 0.25, 0.15);
    return finish(s, 0.65);
}

}  // namespace

std::map<std::string, platform::PcmClip> synthesizeGameSounds() {
    std::map<std::string, platform::PcmClip> clips;
    clips["ButtonSound"] = button();
    clips["CardSound1"] = card();
    clips["CoinSound"] = coin();
    clips["CoinDecreaseSound"] = coinDecrease();
    clips["MissionSound"] = mission();
    clips["LevelUpSound"] = levelUp();
    return clips;
}

}  // namespace cardova::content::art
