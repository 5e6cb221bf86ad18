#include "SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "resources/GameCatalog.h"

namespace trevolo::audio {

namespace {
constexpr double kTwoPi = 6.283185307179586;

struct Noise {
    std::uint32_t state;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) / 2147483648.0f - 1.0f;
    }
};

std::vector<float> silence(double seconds) {
    return std::vector<float>(std::size_t(seconds * kSampleRate), 0.0f);
}

// A bell-like tone: a few partials with an exponential decay.
void addBell(std::vector<float>& out, double start, double freq, double length, double gain) {
    const auto first = std::size_t(start * kSampleRate);
    const auto count = std::size_t(length * kSampleRate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double attack = std::min(1.0, t / 0.004);
        const double env = attack * std::exp(-t * 5.0 / length);
        const double s = std::sin(kTwoPi * freq * t) + 0.35 * std::sin(kTwoPi * 2 * freq * t) +
                         0.12 * std::sin(kTwoPi * 3.01 * freq * t);
        out[first + i] += float(gain * env * s / 1.47);
    }
}

// A soft square-ish buzz for warnings.
void addBuzz(std::vector<float>& out, double start, double freq, double length, double gain) {
    const auto first = std::size_t(start * kSampleRate);
    const auto count = std::size_t(length * kSampleRate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double env = std::min({1.0, t / 0.01, (length - t) / 0.03});
        double s = 0;
        for (int k = 1; k <= 7; k += 2)
            s += std::sin(kTwoPi * freq * k * t) / k;
        out[first + i] += float(gain * env * s);
    }
}

// A burst of filtered noise: a card sliding, or one clap.
void addSwish(std::vector<float>& out, Noise& noise, double start, double length, double gain,
              double brightness) {
    const auto first = std::size_t(start * kSampleRate);
    const auto count = std::size_t(length * kSampleRate);
    float low = 0, band = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const double env = std::min(1.0, t / 0.006) * std::exp(-t * 6.0 / length);
        // State-variable filter: a band of the noise.
        const float x = noise.next();
        low += float(brightness) * band;
        const float high = x - low - 0.6f * band;
        band += float(brightness) * high;
        out[first + i] += float(gain * env * band);
    }
}

void normalise(std::vector<float>& samples, float peak) {
    float max = 0;
    for (float s : samples)
        max = std::max(max, std::abs(s));
    if (max > 0) {
        for (float& s : samples)
            s *= peak / max;
    }
    // Short fades so no clip starts or stops with a click.
    const std::size_t fade = std::min<std::size_t>(samples.size() / 2, 64);
    for (std::size_t i = 0; i < fade; ++i) {
        const float g = float(i) / float(fade);
        samples[i] *= g;
        samples[samples.size() - 1 - i] *= g;
    }
}

std::vector<float> card() {
    auto out = silence(0.16);
    Noise noise{0x1234567u};
    addSwish(out, noise, 0, 0.16, 1.0, 0.35);
    normalise(out, 0.7f);
    return out;
}

std::vector<float> turn() {
    auto out = silence(0.9);
    addBell(out, 0.0, 659.25, 0.8, 0.6);    // E5
    addBell(out, 0.12, 987.77, 0.75, 0.5);  // B5
    normalise(out, 0.6f);
    return out;
}

std::vector<float> warning() {
    auto out = silence(0.42);
    addBuzz(out, 0.0, 233.08, 0.16, 0.5);
    addBuzz(out, 0.22, 196.0, 0.18, 0.5);
    normalise(out, 0.55f);
    return out;
}

std::vector<float> win() {
    auto out = silence(1.6);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};  // C major, rising
    for (int i = 0; i < 4; ++i)
        addBell(out, i * 0.14, notes[i], i == 3 ? 1.1 : 0.5, 0.5);
    addBell(out, 0.42, 783.99, 1.1, 0.25);
    addBell(out, 0.42, 659.25, 1.1, 0.25);
    normalise(out, 0.7f);
    return out;
}

std::vector<float> lost() {
    auto out = silence(1.5);
    const double notes[] = {440.0, 392.0, 349.23, 293.66};  // falling to D minor
    for (int i = 0; i < 4; ++i)
        addBell(out, i * 0.22, notes[i], i == 3 ? 0.85 : 0.45, 0.5);
    normalise(out, 0.65f);
    return out;
}

std::vector<float> applause() {
    auto out = silence(2.6);
    Noise noise{0xBADC0DEu};
    Noise timing{0x5EEDu};
    // Many hands clapping at random moments, swelling and then dying away.
    for (int i = 0; i < 420; ++i) {
        const double at = (timing.next() * 0.5 + 0.5) * 2.3;
        const double swell = std::sin(M_PI * std::min(1.0, at / 2.3));
        const double gain = (0.35 + 0.65 * swell) * (0.6 + 0.4 * (timing.next() * 0.5 + 0.5));
        addSwish(out, noise, at, 0.045, gain, 0.55 + 0.15 * timing.next());
    }
    normalise(out, 0.7f);
    return out;
}
}  // namespace

std::vector<float> synthesise(std::string_view clip) {
    if (clip == clips::kCard)
        return card();
    if (clip == clips::kTurn)
        return turn();
    if (clip == clips::kWarning)
        return warning();
    if (clip == clips::kWin)
        return win();
    if (clip == clips::kLost)
        return lost();
    if (clip == clips::kApplause)
        return applause();
    return {};
}

}  // namespace trevolo::audio
