/*
 * Turns samples into the bytes of a WAV file and back. The writer puts a fixed 44-byte header
 * before the data, and the reader looks for its fields at those same offsets, so the two must
 * change together.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace SoundTool {
namespace {

// Lowest byte first, as WAV requires: 16 in four bytes is 10 00 00 00 in hex.
void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

uint32_t Get(const std::string& in, std::size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}

}  // namespace

std::string EncodeWav(const Samples& samples, int rate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The size leaves out the first 8 bytes, hence 36 of the 44 header bytes plus the data.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, static_cast<uint32_t>(rate), 4);
    Put(out, static_cast<uint32_t>(rate) * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (const float s : samples) {
        // Clamping first keeps loud samples from wrapping round in 16 bits; 1 becomes 32767 and -1
        // becomes -32767.
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put(out, static_cast<uint32_t>(static_cast<int16_t>(value)) & 0xffff, 2);
    }
    return out;
}

std::optional<PcmClip> DecodeWav(const std::string& bytes) {
    // The length test comes first, so the header reads stay in bounds. A file with another chunk
    // before its data is refused.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 ||
        bytes.compare(8, 8, "WAVEfmt ") != 0 || Get(bytes, 20, 2) != 1 || Get(bytes, 22, 2) != 1 ||
        Get(bytes, 34, 2) != 16 || bytes.compare(36, 4, "data") != 0)
        return std::nullopt;
    const uint32_t dataBytes = Get(bytes, 40, 4);
    if (bytes.size() < 44 + static_cast<std::size_t>(dataBytes)) return std::nullopt;
    PcmClip clip;
    clip.Rate = static_cast<int>(Get(bytes, 24, 4));
    clip.Samples.resize(dataBytes / 2);
    for (std::size_t i = 0; i < clip.Samples.size(); ++i)
        clip.Samples[i] = static_cast<int16_t>(Get(bytes, 44 + 2 * i, 2));
    return clip;
}

}  // namespace SoundTool
