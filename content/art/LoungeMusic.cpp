#include "content/art/LoungeMusic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/audio/SdlAudioDevice.h"

namespace cardova::content::art {
namespace {

constexpr int kRate = platform::SdlAudioDevice::kRate;
constexpr double kBeat = 60.0 / 84;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 16;
constexpr double kSwing = 2.0 / 3;  // the off-beat eighth falls two thirds through the beat

double hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

enum class Quality { Major7, Minor7, Dominant7 };

struct Chord {
    int root;  // pitch class, 0 = C
    Quality quality;
    double beats;
};

std::array<int, 4> intervals(Quality q) {
    switch (q) {
        case Quality::Major7: return {0, 4, 7, 11};
        case Quality::Minor7: return {0, 3, 7, 10};
        case Quality::Dominant7: return {0, 4, 7, 10};
    }
    return {0, 4, 7, 10};
}

// Part A turns around C; part B climbs to F and falls back through the minor iv.
std::vector<std::vector<Chord>> progression() {
    using Q = Quality;
    return {
        {{0, Q::Major7, 4}}, {{9, Q::Minor7, 4}},  {{2, Q::Minor7, 4}},  {{7, Q::Dominant7, 4}},
        {{4, Q::Minor7, 4}}, {{9, Q::Dominant7, 4}}, {{2, Q::Minor7, 4}}, {{7, Q::Dominant7, 4}},
        {{5, Q::Major7, 4}}, {{5, Q::Minor7, 2}, {10, Q::Dominant7, 2}}, {{4, Q::Minor7, 4}}, {{9, Q::Dominant7, 4}},
        {{2, Q::Minor7, 4}}, {{7, Q::Dominant7, 4}}, {{4, Q::Minor7, 2}, {9, Q::Dominant7, 2}},
        {{2, Q::Minor7, 2}, {7, Q::Dominant7, 2}},
    };
}

struct Partial {
    double multiple, gain, extraDecay;
};

// A stereo pad the notes are added into; positions wrap, so the end rings into the start.
class Mix {
public:
    // Once `stop` is requested every further step does nothing, so a game that
    // quits at once does not wait for the music.
    Mix(std::size_t frames, platform::StopToken stop) : left_(frames, 0.0f), right_(frames, 0.0f), stop_(std::move(stop)) {}
    bool stopped() const { return stop_.stop_requested(); }
    std::size_t frames() const { return left_.size(); }

    // A note with a few partials, a short attack, an exponential decay and a
    // release at its end; `tremolo` wobbles its level at 5 Hz.
    void note(double at, double freq, double length, double gain, double decay, const std::vector<Partial>& partials,
              double pan, double tremolo = 0) {
        if (stopped()) return;
        const std::size_t n = frames();
        const auto start = static_cast<std::size_t>(std::max(0.0, at) * kRate);
        const auto count = static_cast<std::size_t>((length + kRelease) * kRate);
        const double gl = gain * std::cos((pan + 1) * std::numbers::pi / 4);
        const double gr = gain * std::sin((pan + 1) * std::numbers::pi / 4);
        // Each partial turns a phasor by a fixed step: two multiplications a sample, no sin().
        struct Osc {
            double c = 1, s = 0, stepC, stepS, gain, decayPerSample, level = 1;
        };
        std::vector<Osc> osc;
        for (const Partial& p : partials) {
            const double w = 2 * std::numbers::pi * freq * p.multiple / kRate;
            if (freq * p.multiple >= kRate / 2.0) continue;
            osc.push_back({1, 0, std::cos(w), std::sin(w), p.gain, std::exp(-(decay + p.extraDecay) / kRate), 1});
        }
        const double tremStep = 2 * std::numbers::pi * 5.0 / kRate;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            double env = std::min(1.0, t / kAttack);
            if (t > length) env *= std::max(0.0, 1.0 - (t - length) / kRelease);
            if (tremolo > 0) env *= 1.0 - tremolo * (0.5 + 0.5 * std::sin(tremStep * static_cast<double>(i)));
            double v = 0;
            for (Osc& o : osc) {
                v += o.s * o.gain * o.level;
                const double c = o.c * o.stepC - o.s * o.stepS;
                o.s = o.s * o.stepC + o.c * o.stepS;
                o.c = c;
                o.level *= o.decayPerSample;
            }
            if ((i & 1023) == 1023)
                for (Osc& o : osc) {  // keep the phasors on the unit circle
                    const double r = std::sqrt(o.c * o.c + o.s * o.s);
                    o.c /= r;
                    o.s /= r;
                }
            const std::size_t at = (start + i) % n;
            left_[at] += static_cast<float>(v * env * gl);
            right_[at] += static_cast<float>(v * env * gr);
        }
    }

    // A brushed stroke or a rim click: low-passed noise with a fast decay.
    void brush(double at, double length, double gain, double smooth, double pan) {
        if (stopped()) return;
        const std::size_t n = frames();
        const auto start = static_cast<std::size_t>(at * kRate);
        const auto count = static_cast<std::size_t>(length * kRate);
        const double gl = gain * (1 - pan) / 2, gr = gain * (1 + pan) / 2;
        double low = 0;
        for (std::size_t i = 0; i < count; ++i) {
            seed_ = seed_ * 1664525u + 1013904223u;
            const double white = ((seed_ >> 9) & 0xFFFF) / 32767.5 - 1.0;
            low = low * smooth + white * (1 - smooth);
            const double t = static_cast<double>(i) / kRate;
            const double env = std::min(1.0, t / 0.003) * std::exp(-t * 6 / length);
            const std::size_t p = (start + i) % n;
            left_[p] += static_cast<float>(low * env * gl);
            right_[p] += static_cast<float>(low * env * gr);
        }
    }

    // A soft room: two crossed delays, run twice round the loop so the echo of
    // the last bars lands on the first ones.
    void room(double seconds, double feedback, double wet) {
        const std::size_t n = frames();
        const auto d = static_cast<std::size_t>(seconds * kRate);
        std::vector<float> dl(d, 0.0f), dr(d, 0.0f);
        std::vector<float> outL(n), outR(n);
        std::size_t k = 0;
        for (std::size_t pass = 0; pass < 2; ++pass)
            for (std::size_t i = 0; i < n; ++i) {
                if ((i & 0xFFFF) == 0 && stopped()) return;
                const float el = dl[k], er = dr[k];
                dl[k] = static_cast<float>(right_[i] + er * feedback);
                dr[k] = static_cast<float>(left_[i] + el * feedback);
                k = (k + 1) % d;
                if (pass == 1) {
                    outL[i] = static_cast<float>(left_[i] + el * wet);
                    outR[i] = static_cast<float>(right_[i] + er * wet);
                }
            }
        left_.swap(outL);
        right_.swap(outR);
    }

    platform::PcmClip finish(double peak) const {
        float top = 0;
        for (std::size_t i = 0; i < frames(); ++i) top = std::max({top, std::fabs(left_[i]), std::fabs(right_[i])});
        const float k = top > 0 ? static_cast<float>(peak / top) : 0.0f;
        platform::PcmClip clip;
        clip.samples.resize(frames() * 2);
        for (std::size_t i = 0; i < frames(); ++i) {
            clip.samples[2 * i] = static_cast<std::int16_t>(std::lround(std::clamp(left_[i] * k, -1.0f, 1.0f) * 32767));
            clip.samples[2 * i + 1] =
                static_cast<std::int16_t>(std::lround(std::clamp(right_[i] * k, -1.0f, 1.0f) * 32767));
        }
        return clip;
    }

private:
    static constexpr double kAttack = 0.006;
    static constexpr double kRelease = 0.08;
    std::vector<float> left_, right_;
    platform::StopToken stop_;
    std::uint32_t seed_ = 20240917u;
};

// Small, fixed pseudo-random choices, so the tune is the same every run.
class Dice {
public:
    int roll(int sides) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(sides));
    }

private:
    std::uint32_t state_ = 7u;
};

const std::vector<Partial> kRhodes{{1, 1.0, 0}, {2, 0.28, 2.5}, {3, 0.06, 5}};
const std::vector<Partial> kVibes{{1, 1.0, 0}, {4, 0.22, 6}, {10, 0.03, 14}};
const std::vector<Partial> kBass{{1, 1.0, 0}, {2, 0.45, 1.5}, {3, 0.15, 4}};

// Chord tones placed in the electric piano's middle register.
std::vector<int> voicing(const Chord& c) {
    std::vector<int> notes;
    for (int iv : intervals(c.quality)) {
        int pc = (c.root + iv) % 12;
        int midi = 55 + ((pc - 55 % 12) + 12) % 12;  // between G3 and F#4
        notes.push_back(midi);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

void comp(Mix& mix, const Chord& c, double at) {
    // On the beat, then a lighter push on the swung "and" of two.
    for (int n : voicing(c)) {
        mix.note(at, hz(n), c.beats * kBeat * 0.45, 0.085, 1.4, kRhodes, -0.35, 0.12);
        if (c.beats >= 4) mix.note(at + (1 + kSwing) * kBeat, hz(n), 1.6 * kBeat, 0.05, 1.8, kRhodes, -0.35, 0.12);
    }
}

void walk(Mix& mix, const Chord& c, const Chord& next, double at) {
    const int root = 36 + c.root;  // C2 .. B2
    const auto iv = intervals(c.quality);
    std::vector<int> line;
    if (c.beats >= 4) line = {root, root + iv[1], root + iv[2], 36 + next.root + (next.root > c.root ? -1 : 1)};
    else line = {root, root + iv[2]};
    for (std::size_t k = 0; k < line.size(); ++k)
        mix.note(at + static_cast<double>(k) * kBeat, hz(line[k]), kBeat * 0.9, 0.26, 2.2, kBass, 0.0);
}

struct Rhythm {
    std::vector<std::pair<double, double>> notes;  // start and length, in beats
};

const std::array<Rhythm, 6> kRhythms{{
    {{{0, 1}, {1, kSwing}, {1 + kSwing, 1.33}, {3, 1}}},
    {{{0, 2 + kSwing}, {2 + kSwing, 1.33}}},
    {{{kSwing, 0.33}, {1, 1}, {2, kSwing}, {2 + kSwing, 1.33}}},
    {{{0, 3.5}}},
    {{{0, kSwing}, {kSwing, 0.33}, {1, kSwing}, {1 + kSwing, 2.33}}},
    {{{1, 1}, {2, 1}, {3, kSwing}, {3 + kSwing, 0.33}}},
}};

// Four-bar phrases; the last bar of each phrase breathes on a long note.
constexpr std::array<int, kBars> kPhrase{0, 2, 4, 3, 1, 5, 0, 3, 2, 4, 1, 3, 5, 0, 2, 3};

void melody(Mix& mix, const std::vector<std::vector<Chord>>& bars, Dice& dice) {
    static constexpr std::array<int, 7> scale{0, 2, 4, 5, 7, 9, 11};
    int degree = 9;  // an index into the scale over two octaves from C5; starts on E6
    for (int b = 0; b < kBars; ++b) {
        const double barStart = b * kBeatsPerBar * kBeat;
        const Rhythm& r = kRhythms[kPhrase[b]];
        for (std::size_t k = 0; k < r.notes.size(); ++k) {
            const auto [beat, length] = r.notes[k];
            // The chord under this note.
            double into = 0;
            const Chord* chord = &bars[b].front();
            for (const Chord& c : bars[b]) {
                if (beat < into + c.beats) {
                    chord = &c;
                    break;
                }
                into += c.beats;
            }
            degree = std::clamp(degree + dice.roll(5) - 2, 2, 12);
            int midi = 72 + 12 * (degree / 7) + scale[degree % 7];
            // Strong beats land on a chord tone: the nearest one.
            if (std::fmod(beat, 1.0) == 0) {
                int best = midi, bestGap = 99;
                for (int iv : intervals(chord->quality))
                    for (int octave = 60; octave <= 96; octave += 12) {
                        const int candidate = octave + (chord->root + iv) % 12;
                        if (std::abs(candidate - midi) < bestGap) {
                            bestGap = std::abs(candidate - midi);
                            best = candidate;
                        }
                    }
                midi = best;
            } else if (chord->quality != Quality::Major7 && midi % 12 == (chord->root + 4) % 12) {
                --midi;  // a minor or dominant chord takes the flat seventh colour, not a clash
            }
            mix.note(barStart + beat * kBeat, hz(midi), length * kBeat * 0.92, 0.16, 1.1, kVibes, 0.35, 0.18);
        }
    }
}

void brushes(Mix& mix) {
    for (int b = 0; b < kBars; ++b)
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            const double t = (b * kBeatsPerBar + beat) * kBeat;
            const bool backbeat = beat % 2 == 1;
            mix.brush(t, backbeat ? 0.22 : 0.14, backbeat ? 0.09 : 0.05, 0.55, 0.3);
            mix.brush(t + kSwing * kBeat, 0.09, 0.03, 0.45, 0.3);
            if (!backbeat) mix.note(t, 52, 0.16, 0.22, 18, {{1, 1, 0}}, 0.0);  // a soft kick
        }
}

}  // namespace

double loungeMusicSeconds() { return kBars * kBeatsPerBar * kBeat; }

platform::PcmClip composeLoungeMusic(const platform::StopToken& stop) {
    const auto bars = progression();
    Mix mix(static_cast<std::size_t>(loungeMusicSeconds() * kRate), stop);
    for (int b = 0; b < kBars; ++b) {
        double at = b * kBeatsPerBar * kBeat;
        for (std::size_t c = 0; c < bars[b].size(); ++c) {
            const Chord& chord = bars[b][c];
            const Chord& next = c + 1 < bars[b].size() ? bars[b][c + 1] : bars[(b + 1) % kBars].front();
            comp(mix, chord, at);
            walk(mix, chord, next, at);
            at += chord.beats * kBeat;
        }
    }
    Dice dice;
    melody(mix, bars, dice);
    brushes(mix);
    mix.room(0.31, 0.32, 0.28);
    if (mix.stopped()) return {};
    return mix.finish(0.42);
}

}  // namespace cardova::content::art
