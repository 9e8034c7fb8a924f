/*
 * Checks what Audio passes on to its output, with RecordingOutput in place of a real device. The
 * fixture puts clip files on disk, AudioWithOutput connects the recorder, and a test then plays
 * clips and reads back the files, volumes and pans. The log shows how a clip that is not found is
 * treated, and the trace shows which clips really started. Distance and panning are checked first
 * as bare arithmetic through MixAt, then through a camera in a scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/render/Audio.h"
#include "tests/render/RenderFixture.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TraceFile.h"

namespace RenderTest {
namespace {

using Engine::Audio;
using Engine::Vec3;

struct Played {
    std::filesystem::path File;
    float Volume;
    float Pan;
};

class RecordingOutput final : public Engine::AudioOutput {
public:
    // Sounds are kept in the order they were played, one entry for each call.
    void Play(const std::filesystem::path& file, float volume, float pan) override {
        Sounds.push_back({file, volume, pan});
    }
    // Only the latest music is kept. An empty path arriving here is how the tests see that the
    // music was stopped.
    void PlayMusic(const std::filesystem::path& file, float volume) override {
        Music = file;
        MusicVolume = volume;
    }
    void SetMusicVolume(float volume) override { MusicVolume = volume; }

    std::vector<Played> Sounds;
    std::filesystem::path Music;
    // Starts at a value no test expects, so a volume that was never sent cannot pass for silence.
    float MusicVolume = -1;
};

class AudioTest : public RenderFixture {
protected:
    AudioTest() {
        // The content hardly matters, since RecordingOutput notes the path and never opens the
        // file; the clip only has to be found.
        folder.Write("Sounds/Success.wav", "RIFF");
        folder.Write("Sounds/Loop.wav", "RIFF");
    }
    // Audio is handed a pointer to the fixture's recorder. A test that skips this call runs
    // without an output, as the headless one does.
    Audio& AudioWithOutput() {
        Audio& audio = Audio::Of(app);
        audio.SetOutput(&output);
        return audio;
    }
    RecordingOutput output;
};

TEST_F(AudioTest, AHeadlessRunLogsTheClip) {
    const Engine::Log::Capture log;
    Audio::Of(app).Play("Success");
    EXPECT_TRUE(log.Contains("audio: Success")) << (log.Lines().empty() ? "" : log.Lines()[0]);
}

TEST_F(AudioTest, AnOutputGetsTheClipsFileAndVolumeInTheMiddle) {
    Audio& audio = AudioWithOutput();
    audio.Play("Success", 0.5f);
    // A volume above 1 is cut to 1 before it reaches the output.
    audio.Play("Success", 3);

    ASSERT_EQ(output.Sounds.size(), 2u);
    EXPECT_EQ(output.Sounds[0].File, folder.Path() / "Sounds/Success.wav");
    EXPECT_EQ(output.Sounds[0].Volume, 0.5f);
    EXPECT_EQ(output.Sounds[0].Pan, 0);
    EXPECT_EQ(output.Sounds[1].Volume, 1);
}

TEST_F(AudioTest, EverySoundPlayedIsTracedWithItsClip) {
    const TestSupport::ScratchFolder scratch;
    app.GetTrace().Open(scratch.Path() / "trace.jsonl");
    Audio& audio = AudioWithOutput();
    audio.Play("Success");
    audio.PlayAt("Success", {0, 0, 50});
    audio.PlayMusic("Loop");
    // There is no file for this name, so four calls leave three events in the trace.
    audio.Play("Nope");
    // Flushing lets the file be read while the trace stays open.
    app.GetTrace().Flush();
    std::vector<std::string> clips;
    for (const auto& event :
         TestSupport::Named(TestSupport::ReadTrace(scratch.Path() / "trace.jsonl"), "SoundPlayed"))
        clips.push_back(event["clip"]);
    EXPECT_EQ(clips, (std::vector<std::string>{"Success", "Success", "Loop"}));
}

TEST_F(AudioTest, AMissingClipIsAWarningAndPlaysNothing) {
    Audio& audio = AudioWithOutput();
    const Engine::Log::Capture log;
    audio.Play("Nope");
    EXPECT_TRUE(output.Sounds.empty());
    EXPECT_TRUE(log.Contains("no clip \"Nope\""));
}

// Clips fetched after the start: the ones not there yet are skipped without a
// word, the music waits for its clip, and a clip that never comes is reported
// once the fetching is over.
TEST_F(AudioTest, ClipsStillArrivingAreSkippedQuietlyAndTheMusicStartsWithItsClip) {
    const TestSupport::ScratchFolder scratch;
    app.GetTrace().Open(scratch.Path() / "trace.jsonl");
    Audio& audio = AudioWithOutput();
    // While this is set, a clip that is not found gives no warning.
    audio.SetClipsArriving(true);
    {
        const Engine::Log::Capture log;
        audio.Play("Late");
        audio.PlayMusic("LateLoop");
        EXPECT_FALSE(log.Contains("no clip"));
    }
    EXPECT_TRUE(output.Sounds.empty());
    EXPECT_TRUE(output.Music.empty());

    folder.Write("Sounds/Late.wav", "RIFF");
    // The arrival has to be announced after the file is written. The waiting music is looked for
    // again at each announcement, and its own file is still absent here.
    audio.ClipsArrived();
    EXPECT_TRUE(output.Music.empty());  // not the music's clip
    folder.Write("Sounds/LateLoop.wav", "RIFF");
    audio.ClipsArrived();
    EXPECT_EQ(output.Music, folder.Path() / "Sounds/LateLoop.wav");
    audio.ClipsArrived();  // the music already playing goes on undisturbed
    audio.Play("Late");
    // One sound and not two: the call made before the file was there was dropped, not saved up for
    // later.
    ASSERT_EQ(output.Sounds.size(), 1u);
    EXPECT_EQ(output.Sounds[0].File, folder.Path() / "Sounds/Late.wav");

    audio.SetClipsArriving(false);
    const Engine::Log::Capture log;
    audio.Play("Never");
    EXPECT_TRUE(log.Contains("no clip \"Never\""));
    app.GetTrace().Flush();
    std::vector<std::string> clips;
    for (const auto& event :
         TestSupport::Named(TestSupport::ReadTrace(scratch.Path() / "trace.jsonl"), "SoundPlayed"))
        clips.push_back(event["clip"]);
    // A single LateLoop shows that the last ClipsArrived did not start the music again. The early
    // call for Late and the one for Never left no event.
    EXPECT_EQ(clips, (std::vector<std::string>{"LateLoop", "Late"}));
}

struct MixCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* Name;
    Vec3 Source;
    float Gain;
    float Pan;
};

class SpatialMixTest : public testing::TestWithParam<MixCase> {};

// The listener at (0, 0, 0) looking along +Z, its right +X.
TEST_P(SpatialMixTest, ASoundIsQuieterFartherAwayAndPannedToItsSide) {
    const Engine::SpatialMix mix = Engine::MixAt(Vec3(0), {1, 0, 0}, GetParam().Source);
    EXPECT_NEAR(mix.Gain, GetParam().Gain, 1e-5f);
    EXPECT_NEAR(mix.Pan, GetParam().Pan, 1e-5f);
}

// Gain is NearDistance divided by the distance, and at most 1: twice as far gives 0.5, four times
// 0.25. Pan is the sideways share of the direction: for (-3, 0, 3) that is -3 / 4.243, about
// -0.707. On the listener there is no direction at all, and the pan is 0. AheadLeft also needs
// NearDistance to be no less than 4.243, or its gain would fall below 1.
INSTANTIATE_TEST_SUITE_P(
    Sources, SpatialMixTest,
    testing::Values(MixCase{"OnTheListener", Vec3(0), 1, 0},
                    MixCase{"NearAhead", {0, 0, Audio::NearDistance}, 1, 0},
                    MixCase{"TwiceAsFarAhead", {0, 0, 2 * Audio::NearDistance}, 0.5f, 0},
                    MixCase{"FarRight", {4 * Audio::NearDistance, 0, 0}, 0.25f, 1},
                    MixCase{"CloseLeft", {-1, 0, 0}, 1, -1},
                    MixCase{"AheadLeft", {-3, 0, 3}, 1, -0.70710678f}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AudioTest, ASoundInTheWorldIsHeardFromTheFirstCamera) {
    Audio& audio = AudioWithOutput();
    AddCamera("Camera", {0, 0, -10});
    // Four times NearDistance from the camera, not from the world's origin, so the gain is 0.25
    // and the volume 0.8 * 0.25 = 0.2.
    audio.PlayAt("Success", {0, 0, -10 + 4 * Audio::NearDistance}, 0.8f);
    ASSERT_EQ(output.Sounds.size(), 1u);
    EXPECT_NEAR(output.Sounds[0].Volume, 0.2f, 1e-5f);
}

TEST_F(AudioTest, TheMusicLoopsDucksUnderABlastAndUnderAnAdAndComesBack) {
    Audio& audio = AudioWithOutput();
    audio.SetMusicVolume(0.8f);
    audio.PlayMusic("Loop");
    EXPECT_EQ(output.Music, folder.Path() / "Sounds/Loop.wav");
    EXPECT_FLOAT_EQ(output.MusicVolume, 0.8f);

    audio.Duck(0.5f);
    Step();
    // The first frame already has the full drop; only the way back up is gradual.
    EXPECT_FLOAT_EQ(output.MusicVolume, 0.8f * Audio::DuckedMusic);
    Step(30);  // the duck is over; on the way back up
    EXPECT_GT(output.MusicVolume, 0.8f * Audio::DuckedMusic);
    EXPECT_LT(output.MusicVolume, 0.8f);
    Step(30);
    EXPECT_FLOAT_EQ(output.MusicVolume, 0.8f);

    // Unlike Duck this has no time of its own: after 120 frames the music is still down, and it
    // rises only once the hold is released.
    audio.HoldDucked(true);
    Step(120);
    EXPECT_FLOAT_EQ(output.MusicVolume, 0.8f * Audio::DuckedMusic);
    audio.HoldDucked(false);
    Step(60);
    EXPECT_FLOAT_EQ(output.MusicVolume, 0.8f);
}

TEST_F(AudioTest, WithSoundSwitchedOffNothingPlaysAndTheMusicStopsUntilItIsBackOn) {
    Audio& audio = AudioWithOutput();
    audio.PlayMusic("Loop");
    // The music is stopped at the output, but Audio remembers the clip, so switching sound on
    // again restarts it with no new PlayMusic call.
    audio.SetEnabled(false);
    EXPECT_TRUE(output.Music.empty());
    audio.Play("Success");
    EXPECT_TRUE(output.Sounds.empty());
    EXPECT_EQ(audio.MusicGain(), 0);

    audio.SetEnabled(true);
    EXPECT_EQ(output.Music, folder.Path() / "Sounds/Loop.wav");
    // An empty name stops the music.
    audio.PlayMusic("");
    EXPECT_TRUE(output.Music.empty());
}

TEST_F(AudioTest, AnAudioSourcePlaysWhenEnabledIfAskedToAndFromItsPlaceIfSpatial) {
    // Called only to connect the recorder; the returned reference is not needed.
    AudioWithOutput();
    AddCamera("Camera", {0, 0, 0});
    folder.Write("Prefabs/Cheer.json", R"({"name": "Cheer", "components": [
        {"type": "AudioSource", "Clip": "Success", "Volume": 0.25, "PlayOnEnable": true}]})");
    folder.Write("Prefabs/Groan.json", R"({"name": "Groan", "components": [
        {"type": "AudioSource", "Clip": "Success", "Spatial": true}]})");

    Engine::Instantiate(scene, *resources.RequireTemplate("Prefabs/Cheer"));
    Engine::Object& groan =
        Engine::Instantiate(scene, *resources.RequireTemplate("Prefabs/Groan"),
                            {2 * Audio::NearDistance, 0, 0}, Engine::IdentityRotation);
    // Cheer has already played while being instantiated, without a frame being stepped. Groan does
    // not ask for PlayOnEnable and stays silent until Play is called.
    ASSERT_EQ(output.Sounds.size(), 1u);
    EXPECT_EQ(output.Sounds[0].Volume, 0.25f);

    groan.GetComponent<Engine::AudioSource>()->Play();
    ASSERT_EQ(output.Sounds.size(), 2u);
    // Twice NearDistance to the camera's right halves the volume and pans fully right. Groan sets
    // no Volume, so the result also rests on a default of 1.
    EXPECT_NEAR(output.Sounds[1].Volume, 0.5f, 1e-5f);
    EXPECT_NEAR(output.Sounds[1].Pan, 1, 1e-5f);
}

}  // namespace
}  // namespace RenderTest
