/*
 * Follows a clip name through Audio to a log line, a call on an installed output or a warning. The
 * fixture puts one sound file in its folder, and a recording output keeps the file and volume of
 * each call for comparison. Tests that read the recording pass it to SetOutput before they play;
 * the first test sets none, so its clip is only logged.
 */
#include <utility>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/render/Audio.h"
#include "tests/render/RenderFixture.h"

namespace RenderTest {
namespace {

using Engine::Audio;

class RecordingOutput final : public Engine::AudioOutput {
public:
    void Play(const std::filesystem::path& file, float volume) override {
        Played.emplace_back(file, volume);
    }
    std::vector<std::pair<std::filesystem::path, float>> Played;
};

class AudioTest : public RenderFixture {
protected:
    // The tests compare paths and volumes only, so the file has to exist but need not hold a
    // playable sound.
    AudioTest() { folder.Write("Sounds/Success.wav", "RIFF"); }
    RecordingOutput output;
};

TEST_F(AudioTest, AHeadlessRunLogsTheClip) {
    const Engine::Log::Capture log;
    Audio::Of(app).Play("Success");
    EXPECT_TRUE(log.Contains("audio: Success")) << (log.Lines().empty() ? "" : log.Lines()[0]);
}

TEST_F(AudioTest, AnOutputGetsTheClipsFileAndVolume) {
    Audio::Of(app).SetOutput(&output);
    Audio::Of(app).Play("Success", 0.5f);
    // A volume of 3 must arrive as 1, while the 0.5 before it passes through unchanged.
    Audio::Of(app).Play("Success", 3);

    ASSERT_EQ(output.Played.size(), 2u);
    EXPECT_EQ(output.Played[0].first, folder.Path() / "Sounds/Success.wav");
    EXPECT_EQ(output.Played[0].second, 0.5f);
    EXPECT_EQ(output.Played[1].second, 1);
}

TEST_F(AudioTest, AMissingClipIsAWarningAndPlaysNothing) {
    Audio::Of(app).SetOutput(&output);
    const Engine::Log::Capture log;
    Audio::Of(app).Play("Nope");
    EXPECT_TRUE(output.Played.empty());
    EXPECT_TRUE(log.Contains("no clip \"Nope\""));
}

TEST_F(AudioTest, AnAudioSourcePlaysWhenEnabledIfAskedTo) {
    Audio::Of(app).SetOutput(&output);
    folder.Write("Prefabs/Cheer.json", R"({"name": "Cheer", "components": [
        {"type": "AudioSource", "Clip": "Success", "Volume": 0.25, "PlayOnEnable": true}]})");
    folder.Write(
        "Prefabs/Quiet.json",
        R"({"name": "Quiet", "components": [{"type": "AudioSource", "Clip": "Success"}]})");

    Engine::Instantiate(scene, *resources.RequireTemplate("Prefabs/Cheer"));
    Engine::Object& quiet = Engine::Instantiate(scene, *resources.RequireTemplate("Prefabs/Quiet"));
    // Cheer played while it was instantiated and Quiet, without PlayOnEnable, did not, so the
    // count is 1 until the explicit Play below.
    ASSERT_EQ(output.Played.size(), 1u);
    EXPECT_EQ(output.Played[0].second, 0.25f);

    quiet.GetComponent<Engine::AudioSource>()->Play();
    EXPECT_EQ(output.Played.size(), 2u);
}

}  // namespace
}  // namespace RenderTest
