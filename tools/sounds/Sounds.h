#pragma once
// The game's sounds, synthesised: each gun's shot, reload, empty click and
// switch; rockets, blasts near and far, impacts by surface; the zombies' and
// hostages' voices; the screens' taps, coins, chest and spin; and the two music
// loops. Written as mono 16-bit WAV files under <content>/Sounds, short effects
// at EffectRate and the loops at the lower MusicRate, to keep the download small.

#include <filesystem>
#include <string>
#include <vector>

#include "Synth.h"

namespace SoundTool {

inline constexpr int EffectRate = 16000;
inline constexpr int MusicRate = 11025;

struct Clip {
    std::string Name;  // under Sounds/, without ".wav": "SniperShot"
    int Rate = EffectRate;
    Samples Sound;
};

std::vector<Clip> Effects();
std::vector<Clip> MusicLoops();

// Throws std::runtime_error when a file cannot be written.
void WriteAll(const std::filesystem::path& contentDir);
// The committed clips that differ from what the tool makes now (missing ones
// included), by name; a sample may be 2 steps off, for floating-point differences.
std::vector<std::string> StaleSounds(const std::filesystem::path& contentDir);

}  // namespace SoundTool
