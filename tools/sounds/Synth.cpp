/*
 * Makes and shapes mono sample buffers. Oscillators and noise are multiplied by an envelope curve
 * as they are generated; the filters, echo and levelling then rework the buffer in place. Times
 * are given in seconds and become sample counts through one shared rounding.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace SoundTool {
namespace {

constexpr double Pi = 3.14159265358979323846;

// Rounds to the nearest sample and takes negative times as zero: 0.05 s at 11025 is 551.25, so 551
// samples.
std::size_t Count(double seconds, int rate) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * rate + 0.5);
}

// Expects phase as a fraction of one cycle. The triangle starts at -1, reaches 1 at phase 0.5 and
// falls back.
double Shape(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * Pi * phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5);
        case Wave::Square:
            return phase < 0.5 ? 1 : -1;
        case Wave::Saw:
            return 2 * phase - 1;
    }
    return 0;
}

}  // namespace

float Noise::Next() {
    m_State ^= m_State << 13;
    m_State ^= m_State >> 7;
    m_State ^= m_State << 17;
    // The shift leaves 53 bits; dividing by 2 to the 52nd gives 0..2, and the subtraction centres
    // it on zero.
    return static_cast<float>(static_cast<double>(m_State >> 11) / 4503599627370496.0 - 1.0);
}

Samples Silence(double seconds, int rate) {
    return Samples(Count(seconds, rate), 0.0f);
}

Samples Tone(double seconds, int rate, Wave wave, const Curve& pitch, const Curve& envelope) {
    Samples out(Count(seconds, rate));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        out[i] = static_cast<float>(Shape(wave, phase) * envelope(t));
        // Adding up phase step by step lets the pitch change without a jump in the wave; keeping
        // just the fraction holds it in the range Shape expects.
        phase += pitch(t) / rate;
        phase -= std::floor(phase);
    }
    return out;
}

Samples NoiseBurst(double seconds, int rate, uint64_t seed, const Curve& envelope) {
    Noise noise(seed);
    Samples out(Count(seconds, rate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(noise.Next() * envelope(static_cast<double>(i) / rate));
    return out;
}

Curve Decay(double tau) {
    return [tau](double t) { return std::exp(-t / tau); };
}

Curve AttackDecay(double attack, double tau) {
    return
        [attack, tau](double t) { return t < attack ? t / attack : std::exp(-(t - attack) / tau); };
}

Curve Swell(double length) {
    return [length](double t) {
        // The power widens the half sine: a quarter of the way in, 0.71 becomes about 0.78.
        return std::pow(std::sin(Pi * std::clamp(t / length, 0.0, 1.0)), 0.7);
    };
}

Curve Glide(double from, double to, double seconds) {
    // Equal times give equal ratios, so 110 to 45 passes about 70 halfway, then stays at 45. Both
    // ends must be above zero.
    return [=](double t) { return from * std::pow(to / from, std::clamp(t / seconds, 0.0, 1.0)); };
}

Curve Steady(double value) {
    return [value](double) { return value; };
}

void Lowpass(Samples& samples, double cutoff, int rate) {
    // The share of the gap to the input that each step closes: 900 Hz at 11025 gives about 0.4.
    const double a = 1 - std::exp(-2 * Pi * cutoff / rate);
    double y = 0;
    for (float& s : samples) {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
}

void Highpass(Samples& samples, double cutoff, int rate) {
    const double a = 1 - std::exp(-2 * Pi * cutoff / rate);
    double low = 0;
    for (float& s : samples) {
        low += a * (s - low);
        s = static_cast<float>(s - low);
    }
}

void Bandpass(Samples& samples, double low, double high, int rate) {
    Highpass(samples, low, rate);
    Lowpass(samples, high, rate);
}

void Saturate(Samples& samples, double drive) {
    const double scale = std::tanh(drive);
    // Dividing by tanh(drive) keeps full scale at full scale; drive must not be zero.
    for (float& s : samples) s = static_cast<float>(std::tanh(s * drive) / scale);
}

void Mix(Samples& target, const Samples& source, double offset, double gain, int rate) {
    const std::size_t start = Count(offset, rate);
    if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i)
        target[start + i] += static_cast<float>(source[i] * gain);
}

void Echo(Samples& samples, double delay, double feedback, int repeats, int rate) {
    // Each repeat starts from the untouched sound, not from earlier echoes. With feedback 0.5 the
    // gains run 0.5, 0.25, and the cutoffs 3000, 1500.
    const Samples dry = samples;
    double gain = 1;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        Samples copy = dry;
        Lowpass(copy, 3000.0 / r, rate);
        Mix(samples, copy, delay * r, gain, rate);
    }
}

void Normalise(Samples& samples, double peak) {
    float loudest = 0;
    for (const float s : samples) loudest = std::max(loudest, std::abs(s));
    // Silence has no peak to scale by, so it stays as it is.
    if (loudest <= 0) return;
    const double scale = peak / loudest;
    for (float& s : samples) s = static_cast<float>(s * scale);
}

void Fade(Samples& samples, double seconds, int rate) {
    // At most half the clip, so the two fades never overlap.
    const std::size_t n = std::min(Count(seconds, rate), samples.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        samples[i] *= g;
        samples[samples.size() - 1 - i] *= g;
    }
}

}  // namespace SoundTool
