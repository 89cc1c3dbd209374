/*
 * Mixes sounds into one mono float buffer and exports it as 16-bit samples. tone, glide and noise
 * each add to what is already there, shaped by the shared envelope, so layers may overlap and the
 * running sum may pass 1. Hence normalize is called once all layers are in, then fadeEdges, then
 * stereo.
 */
#include "content/art/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cardova::content::art {

Synth::Synth(double seconds, int rate) : buf_(static_cast<std::size_t>(std::max(0.0, seconds) * rate), 0.0f), rate_(rate) {}

// Multiplies a 4 ms linear rise, an exponential decay and a linear release over the last 20 ms, so
// a sound starts and ends at zero even when its decay is slow.
double Synth::envelope(double t, double length, double decay) const {
    const double attack = 0.004;
    double a = t < attack ? t / attack : 1.0;
    double release = std::clamp((length - t) / 0.02, 0.0, 1.0);
    return a * std::exp(-decay * t) * release;
}

void Synth::tone(double at, double freq, double length, double gain, double decay, int partials, double brightness) {
    // The offset must not be negative, since it is cast to an unsigned index.
    auto start = static_cast<std::size_t>(at * rate_);
    auto n = static_cast<std::size_t>(length * rate_);
    const double w = 2 * std::numbers::pi * freq / rate_;
    // Each partial is a phasor turned by a fixed step, with its own decay as a
    // fixed factor per sample: no sin() or exp() per sample.
    struct Partial {
        double c, s, stepC, stepS, amp, fade;
    };
    std::vector<Partial> ps;
    double amp = 1;
    // Partial 1 gets a fade factor of 1 and follows the envelope alone; partial 3 gets an extra
    // exp(-decay * t), so it dies twice as fast.
    for (int k = 1; k <= partials; ++k) {
        // Upper partials fade faster, like a struck string or bell.
        ps.push_back({1, 0, std::cos(w * k), std::sin(w * k), amp, std::exp(-decay * (k - 1) * 0.5 / rate_)});
        amp *= brightness;
    }
    // The second test drops whatever would run past the end of the buffer.
    for (std::size_t i = 0; i < n && start + i < buf_.size(); ++i) {
        double t = static_cast<double>(i) / rate_;
        double v = 0;
        for (Partial& p : ps) {
            v += p.amp * p.s;
            // The new cosine waits in a local because the sine update below still needs the old
            // one.
            const double c = p.c * p.stepC - p.s * p.stepS;
            p.s = p.s * p.stepC + p.c * p.stepS;
            p.c = c;
            p.amp *= p.fade;
        }
        buf_[start + i] += static_cast<float>(gain * v * envelope(t, length, decay));
    }
}

void Synth::glide(double at, double from, double to, double length, double gain) {
    auto start = static_cast<std::size_t>(at * rate_);
    auto n = static_cast<std::size_t>(length * rate_);
    double phase = 0;
    for (std::size_t i = 0; i < n && start + i < buf_.size(); ++i) {
        double t = static_cast<double>(i) / rate_;
        double f = from + (to - from) * (t / length);
        // Summing the phase step by step keeps the wave continuous while the frequency moves.
        phase += 2 * std::numbers::pi * f / rate_;
        // A decay of 3 / length brings any glide down to about 5% (exp(-3)) by its end, whatever
        // its duration.
        buf_[start + i] += static_cast<float>(gain * std::sin(phase) * envelope(t, length, 3.0 / length));
    }
}

void Synth::noise(double at, double length, double gain, double smooth, double decay) {
    auto start = static_cast<std::size_t>(at * rate_);
    auto n = static_cast<std::size_t>(length * rate_);
    double low = 0;
    for (std::size_t i = 0; i < n && start + i < buf_.size(); ++i) {
        // The state wraps at 32 bits and carries over between calls, so a second burst differs
        // from the first, and reordering bursts changes both.
        seed_ = seed_ * 1664525u + 1013904223u;
        // Maps 16 bits of the state, 0 to 65535, onto -1 to 1.
        double white = ((seed_ >> 9) & 0xFFFF) / 32767.5 - 1.0;
        // A one-pole low-pass: a higher smooth also makes the burst quieter, not just duller.
        low = low * smooth + white * (1 - smooth);
        double t = static_cast<double>(i) / rate_;
        buf_[start + i] += static_cast<float>(gain * low * envelope(t, length, decay));
    }
}

void Synth::normalize(double peak) {
    float top = 0;
    for (float v : buf_) top = std::max(top, std::fabs(v));
    // A silent buffer stays as it is, avoiding a division by zero.
    if (top <= 0) return;
    float k = static_cast<float>(peak / top);
    for (float& v : buf_) v *= k;
}

void Synth::fadeEdges(double seconds) {
    // Capped at half the buffer so the two fades never overlap in a very short clip.
    auto n = std::min(buf_.size() / 2, static_cast<std::size_t>(seconds * rate_));
    for (std::size_t i = 0; i < n; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(n);
        buf_[i] *= k;
        buf_[buf_.size() - 1 - i] *= k;
    }
}

std::vector<std::int16_t> Synth::stereo() const {
    std::vector<std::int16_t> out(buf_.size() * 2);
    for (std::size_t i = 0; i < buf_.size(); ++i) {
        // Clamping before scaling keeps the value within 16 bits, where a louder sum would
        // overflow.
        auto s = static_cast<std::int16_t>(std::lround(std::clamp(buf_[i], -1.0f, 1.0f) * 32767));
        out[2 * i] = out[2 * i + 1] = s;
    }
    return out;
}

}  // namespace cardova::content::art
