#pragma once
// Mono 16-bit PCM WAV files: what the tool writes and reads back to compare.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Synth.h"

namespace SoundTool {

struct PcmClip {
    int Rate = 0;
    std::vector<int16_t> Samples;
};

std::string EncodeWav(const Samples& samples, int rate);
// Nothing for bytes that are not a mono 16-bit PCM WAV file.
std::optional<PcmClip> DecodeWav(const std::string& bytes);

}  // namespace SoundTool
