/*
 * Builds the whole set of clips, effects first and then music loops, and either writes them out as
 * WAV files or names those whose file no longer matches. Writing and checking draw on the same
 * list and the same path rule, so they cover the same files.
 */
#include "Sounds.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Wav.h"

namespace SoundTool {
namespace {

namespace fs = std::filesystem;

std::vector<Clip> AllClips() {
    std::vector<Clip> clips = Effects();
    // The returned vector lives until the loop ends, so its clips can be moved out instead of
    // copied.
    for (Clip& loop : MusicLoops()) clips.push_back(std::move(loop));
    return clips;
}

fs::path FileOf(const fs::path& contentDir, const Clip& clip) {
    return contentDir / "Sounds" / (clip.Name + ".wav");
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The fresh clip is encoded and decoded too, so both sides are compared in 16-bit steps after the
// same rounding: a difference of 2 passes, 3 fails.
bool Matches(const std::string& bytes, const Clip& clip) {
    const std::optional<PcmClip> committed = DecodeWav(bytes);
    const std::optional<PcmClip> made = DecodeWav(EncodeWav(clip.Sound, clip.Rate));
    if (!committed || committed->Rate != made->Rate ||
        committed->Samples.size() != made->Samples.size())
        return false;
    for (std::size_t i = 0; i < made->Samples.size(); ++i)
        if (std::abs(committed->Samples[i] - made->Samples[i]) > 2) return false;
    return true;
}

}  // namespace

void WriteAll(const fs::path& contentDir) {
    fs::create_directories(contentDir / "Sounds");
    for (const Clip& clip : AllClips()) {
        const fs::path file = FileOf(contentDir, clip);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << EncodeWav(clip.Sound, clip.Rate);
        // Flushing here brings out a failed open or write while it can still be reported.
        if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
    }
}

std::vector<std::string> StaleSounds(const fs::path& contentDir) {
    std::vector<std::string> stale;
    for (const Clip& clip : AllClips()) {
        const fs::path file = FileOf(contentDir, clip);
        if (!fs::is_regular_file(file) || !Matches(ReadBytes(file), clip))
            stale.push_back(clip.Name);
    }
    return stale;
}

}  // namespace SoundTool
