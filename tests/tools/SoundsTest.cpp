// The committed sound effects and music against what their tool synthesises,
// and every clip the content names is one of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "sounds/Sounds.h"
#include "sounds/Wav.h"
#include "tests/support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path Content = fs::path(BRISKLET_SOURCE_DIR) / "content";

TEST(SoundsTest, TheCommittedClipsAreWhatTheToolSynthesises) {
    EXPECT_EQ(SoundTool::StaleSounds(Content), std::vector<std::string>{});
}

TEST(SoundsTest, AChangedOrMissingClipIsNamed) {
    TestSupport::ScratchFolder folder;
    fs::copy(Content / "Sounds", folder.Path() / "Sounds");
    fs::copy_file(Content / "Sounds" / "UiTap.wav", folder.Path() / "Sounds" / "SniperShot.wav",
                  fs::copy_options::overwrite_existing);
    fs::remove(folder.Path() / "Sounds" / "MusicPlay.wav");
    std::ofstream(folder.Path() / "Sounds" / "HitMarker.wav") << "RIFF, but no sound";
    EXPECT_EQ(SoundTool::StaleSounds(folder.Path()),
              (std::vector<std::string>{"SniperShot", "HitMarker", "MusicPlay"}));
}

TEST(SoundsTest, AClipSurvivesTheTripThroughAWavFileToTheSample) {
    const SoundTool::Samples samples{0, 0.5f, -0.5f, 1, -1, 2};
    const auto clip = SoundTool::DecodeWav(SoundTool::EncodeWav(samples, 16000));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Rate, 16000);
    EXPECT_EQ(clip->Samples, (std::vector<int16_t>{0, 16384, -16384, 32767, -32767, 32767}));
}

TEST(SoundsTest, TheMusicLoopsJoinThemselvesWithoutAStep) {
    for (const SoundTool::Clip& loop : SoundTool::MusicLoops()) {
        ASSERT_GT(loop.Sound.size(), 2u);
        // From the last sample back to the first is no bigger a step than the loop takes elsewhere.
        float largest = 0;
        for (std::size_t i = 1; i < loop.Sound.size(); ++i)
            largest = std::max(largest, std::abs(loop.Sound[i] - loop.Sound[i - 1]));
        EXPECT_LE(std::abs(loop.Sound.front() - loop.Sound.back()), largest) << loop.Name;
    }
}

// Every clip the content's templates and scenes name.
TEST(SoundsTest, EveryClipTheGameNamesIsMadeByTheTool) {
    std::set<std::string> made;
    for (const SoundTool::Clip& clip : SoundTool::Effects()) made.insert(clip.Name);
    for (const SoundTool::Clip& clip : SoundTool::MusicLoops()) made.insert(clip.Name);
    // A clip field holds one name or a list of them; an animation's clip is a path.
    const std::regex field(R"re("[A-Za-z]*(?:Clips?|Music)"\s*:\s*(\[[^\]]*\]|"[^"]*"))re");
    const std::regex name(R"re("([^"]+)")re");
    std::set<std::string> named;
    std::set<std::string> missing;
    for (const auto& entry : fs::recursive_directory_iterator(Content)) {
        if (entry.path().extension() != ".json") continue;
        const std::string text = TestSupport::ReadText(entry.path());
        for (auto f = std::sregex_iterator(text.begin(), text.end(), field);
             f != std::sregex_iterator(); ++f) {
            const std::string value = (*f)[1];
            for (auto n = std::sregex_iterator(value.begin(), value.end(), name);
                 n != std::sregex_iterator(); ++n) {
                if (std::string((*n)[1]).find('/') != std::string::npos) continue;
                named.insert((*n)[1]);
                if (!made.contains((*n)[1])) missing.insert((*n)[1]);
            }
        }
    }
    EXPECT_GE(named.size(), 30u);  // the scan sees the content's clips at all
    EXPECT_EQ(missing, std::set<std::string>{});
}

}  // namespace
