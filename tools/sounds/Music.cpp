// The two music loops: four bars at 120 beats a minute (8 s), notes as MIDI
// numbers. Every note's tail that runs past the end wraps round to the start,
// so each loop joins itself without a seam.

#include <cmath>

#include "Sounds.h"

namespace SoundTool {
namespace {

constexpr int Rate = MusicRate;
constexpr double Beat = 0.5;  // seconds
constexpr double Length = 16 * Beat;

double Hertz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Adds source at offset seconds, folding whatever passes the loop's end back to its start.
void Wrap(Samples& loop, const Samples& source, double offset, double gain) {
    const auto start = static_cast<std::size_t>(offset * Rate + 0.5);
    for (std::size_t i = 0; i < source.size(); ++i)
        loop[(start + i) % loop.size()] += static_cast<float>(source[i] * gain);
}

Samples Note(int note, double seconds, Wave wave, double attack, double tau, double cutoff) {
    Samples tone = Tone(seconds, Rate, wave, Steady(Hertz(note)), AttackDecay(attack, tau));
    Samples detuned =
        Tone(seconds, Rate, wave, Steady(Hertz(note) * 1.006), AttackDecay(attack, tau));
    Mix(tone, detuned, 0, 0.8, Rate);
    Lowpass(tone, cutoff, Rate);
    return tone;
}

Samples Kick(uint64_t seed) {
    Samples kick = Tone(0.3, Rate, Wave::Sine, Glide(110, 45, 0.12), Decay(0.09));
    Samples click = NoiseBurst(0.01, Rate, seed, Decay(0.002));
    Mix(kick, click, 0, 0.3, Rate);
    return kick;
}

Samples Hat(uint64_t seed) {
    Samples hat = NoiseBurst(0.05, Rate, seed, Decay(0.012));
    Highpass(hat, 3500, Rate);
    return hat;
}

// Four chords of three notes, one a bar.
using Chords = int[4][3];

Samples Loop(const Chords& chords, const int (&bass)[16], const int (&lead)[16], bool drums,
             double padGain, uint64_t seed) {
    Samples loop = Silence(Length, Rate);
    for (int bar = 0; bar < 4; ++bar)
        for (const int note : chords[bar])
            Wrap(loop, Note(note, 4 * Beat + 0.6, Wave::Saw, 0.25, 1.2, 900), bar * 4 * Beat,
                 padGain);
    for (int step = 0; step < 16; ++step) {
        if (bass[step])
            Wrap(loop, Note(bass[step], Beat, Wave::Square, 0.005, 0.22, 500), step * Beat, 0.5);
        if (lead[step])
            Wrap(loop, Note(lead[step], Beat * 1.5, Wave::Triangle, 0.01, 0.25, 2500), step * Beat,
                 0.35);
        if (!drums) continue;
        if (step % 2 == 0) Wrap(loop, Kick(seed + step), step * Beat, 0.9);
        Wrap(loop, Hat(seed + 40 + step), step * Beat + Beat / 2, 0.25);
    }
    Normalise(loop, 0.7);
    return loop;
}

}  // namespace

std::vector<Clip> MusicLoops() {
    // The menu: A minor, F, C, G, easy and open, no drums.
    const Chords menuChords = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    const int menuBass[16] = {45, 0, 0, 0, 41, 0, 0, 0, 36, 0, 0, 0, 43, 0, 0, 0};
    const int menuLead[16] = {76, 0, 72, 0, 77, 0, 72, 0, 76, 0, 79, 0, 74, 0, 71, 0};
    // Play: D minor, driving bass on every beat, kick and hats.
    const Chords playChords = {{50, 53, 57}, {46, 50, 53}, {48, 52, 55}, {45, 49, 52}};
    const int playBass[16] = {38, 38, 50, 38, 34, 34, 46, 34, 36, 36, 48, 36, 33, 33, 45, 37};
    const int playLead[16] = {0, 69, 0, 67, 0, 65, 0, 62, 0, 64, 0, 67, 0, 69, 0, 0};
    return {{"MusicMenu", Rate, Loop(menuChords, menuBass, menuLead, false, 0.18, 80)},
            {"MusicPlay", Rate, Loop(playChords, playBass, playLead, true, 0.12, 90)}};
}

}  // namespace SoundTool
