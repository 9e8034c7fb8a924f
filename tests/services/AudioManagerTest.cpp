// The success jingle plays through its authored source, when there is one.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "game/services/AudioManager.h"
#include "tests/services/FeedbackFixture.h"
#include "tests/support/ScratchFolder.h"

using namespace FeedbackTest;
using Brisklet::AudioManager;

namespace {

class AudioManagerTest : public FeedbackFixture {};

TEST_F(AudioManagerTest, TheSuccessSoundPlaysItsClipAndIsTraced) {
    const TestSupport::ScratchFolder clips;
    // The sound source names the clip without its extension, so this file must be called
    // Success.wav to be found. Four bytes are enough, since the test looks only at the trace and
    // not at what is heard.
    std::ofstream(clips.Path() / "Success.wav") << "RIFF";
    app.Install(std::make_unique<Engine::Audio>(app, clips.Path()));
    Engine::Object& root = app.GetScene().CreateObject("AudioManager");
    auto& manager = root.AddComponent<AudioManager>();
    auto& sound = app.GetScene().CreateObject("Sound", &root).AddComponent<Engine::AudioSource>();
    sound.Clip = "Success";
    manager.SuccessSound = sound;
    // Adding the component is enough to make it the instance; nothing else registers it.
    EXPECT_EQ(AudioManager::Instance(), &manager);
    manager.PlaySuccessSound();
    EXPECT_EQ(app.GetTrace().Count("SoundPlayed"), 1u);
}

TEST_F(AudioManagerTest, WithoutASoundNothingPlays) {
    auto& manager = app.GetScene().CreateObject("AudioManager").AddComponent<AudioManager>();
    manager.PlaySuccessSound();
    EXPECT_EQ(app.GetTrace().Count("SoundPlayed"), 0u);
    // Destroying the object ends the manager reference too, so only the static Instance may be
    // asked afterwards, and it must have been cleared.
    app.GetScene().DestroyImmediate(manager.GetObject());
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

}  // namespace
