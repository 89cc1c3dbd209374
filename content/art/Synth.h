#pragma once
#include <cstdint>
#include <vector>

namespace cardova::content::art {

// A mono sketch pad for making sound clips: notes and noise are added into it
// at a time in seconds, then it is written out as 16-bit stereo.
class Synth {
public:
    Synth(double seconds, int rate);

    int rate() const { return rate_; }
    // A tone with a few partials (1, 2, 3 ... times f, each weaker), a quick
    // attack and an exponential decay.
    void tone(double at, double freq, double length, double gain, double decay, int partials = 3,
              double brightness = 0.35);
    // A tone that slides from one frequency to another.
    void glide(double at, double from, double to, double length, double gain);
    // A noise burst, low-passed by `smooth` (0 = white, near 1 = dull).
    void noise(double at, double length, double gain, double smooth, double decay);
    // Scales the loudest sample to `peak` (0..1).
    void normalize(double peak);
    // A short fade at both ends so nothing clicks.
    void fadeEdges(double seconds);
    std::vector<std::int16_t> stereo() const;

private:
    double envelope(double t, double length, double decay) const;
    std::vector<float> buf_;
    int rate_;
    std::uint32_t seed_ = 12345;
};

}  // namespace cardova::content::art
