#pragma once
// The few pieces every sound is made of: noise, oscillators swept in pitch,
// envelopes, one-pole filters, delays and mixing, over mono samples in -1..1.
// Everything is plain arithmetic over a seeded generator, so a recipe makes the
// same samples on every run.

#include <cstdint>
#include <functional>
#include <vector>

namespace SoundTool {

using Samples = std::vector<float>;

// White noise from a seeded xorshift generator, -1..1.
class Noise {
public:
    explicit Noise(uint64_t seed) : m_State(seed * 2654435761u + 1) {}
    float Next();

private:
    uint64_t m_State;
};

enum class Wave { Sine, Triangle, Square, Saw };

// A curve over time in seconds: a frequency in hertz, or a gain.
using Curve = std::function<double(double)>;

// Silence that long at that rate.
Samples Silence(double seconds, int rate);
// An oscillator whose frequency follows pitch, shaped by envelope.
Samples Tone(double seconds, int rate, Wave wave, const Curve& pitch, const Curve& envelope);
// Noise shaped by envelope.
Samples NoiseBurst(double seconds, int rate, uint64_t seed, const Curve& envelope);

// Envelopes: a sharp start decaying with time constant tau; a linear attack
// first; a swell up and back down over the whole length.
Curve Decay(double tau);
Curve AttackDecay(double attack, double tau);
Curve Swell(double length);
// A pitch gliding exponentially from one frequency to another over seconds.
Curve Glide(double from, double to, double seconds);
Curve Steady(double value);

// One-pole filters, in place.
void Lowpass(Samples& samples, double cutoff, int rate);
void Highpass(Samples& samples, double cutoff, int rate);
// Both: what lies between the two cutoffs.
void Bandpass(Samples& samples, double low, double high, int rate);
// Soft clipping that thickens a sound; drive 1 leaves it nearly as it is.
void Saturate(Samples& samples, double drive);
// Adds source to target (grown to fit) from offset seconds on, at gain.
void Mix(Samples& target, const Samples& source, double offset, double gain, int rate);
// Fading copies of itself every delay seconds (a room, a street).
void Echo(Samples& samples, double delay, double feedback, int repeats, int rate);
// Scales the loudest sample to peak.
void Normalise(Samples& samples, double peak);
// Short fades at both ends, so a clip never starts or stops with a click.
void Fade(Samples& samples, double seconds, int rate);

}  // namespace SoundTool
