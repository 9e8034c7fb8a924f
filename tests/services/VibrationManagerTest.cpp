// Game moments become pulses only while the player allows vibration.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "game/services/VibrationManager.h"
#include "tests/services/FeedbackFixture.h"

using namespace FeedbackTest;
using Brisklet::VibrationManager;
using Engine::HapticPulse;

namespace {

// One vibration operation as a member pointer, with the kind and number of pulses it must play.
struct OperationCase {
    const char* Name;
    void (VibrationManager::*Operation)();
    HapticPulse Kind;
    std::size_t Count;
};

class VibrationOperationTest : public FeedbackFixture,
                               public ::testing::WithParamInterface<OperationCase> {};

TEST_P(VibrationOperationTest, PlaysItsPulsesBackToBackAndTracesThem) {
    VibrationOn();
    (VibrationManager::Instance(app).*GetParam().Operation)();
    // The parentheses select the constructor for Count copies of Kind, so BombExplode must play
    // exactly three heavy pulses.
    EXPECT_EQ(haptics.Played, std::vector<HapticPulse>(GetParam().Count, GetParam().Kind));
    // One event for each call, not for each pulse: the three pulses of BombExplode still count
    // once.
    EXPECT_EQ(app.GetTrace().Count("Haptic"), 1u);
}

TEST_P(VibrationOperationTest, PlaysNothingWhileVibrationIsOff) {
    // A fresh install has it off.
    (VibrationManager::Instance(app).*GetParam().Operation)();
    EXPECT_TRUE(haptics.Played.empty());
    EXPECT_EQ(app.GetTrace().Count("Haptic"), 0u);
}

// The lambda turns each row's Name into the test's suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Operations, VibrationOperationTest,
    ::testing::Values(
        OperationCase{"Shoot", &VibrationManager::VibrateShoot, HapticPulse::MediumImpact, 1},
        OperationCase{"MinigunShoot", &VibrationManager::VibrateMinigunShoot,
                      HapticPulse::LightImpact, 1},
        OperationCase{"Kill", &VibrationManager::VibrateKill, HapticPulse::HeavyImpact, 1},
        OperationCase{"SeperateLimb", &VibrationManager::VibrateSeperateLimb,
                      HapticPulse::HeavyImpact, 1},
        OperationCase{"SeperateArmor", &VibrationManager::VibrateSeperateArmor,
                      HapticPulse::LightImpact, 1},
        OperationCase{"DestructibleBreak", &VibrationManager::VibrateDestructibleBreak,
                      HapticPulse::HeavyImpact, 3},
        OperationCase{"BombExplode", &VibrationManager::VibrateBombExplode,
                      HapticPulse::HeavyImpact, 3},
        OperationCase{"Confetti", &VibrationManager::VibrateConfetti, HapticPulse::HeavyImpact, 2},
        OperationCase{"CollectCoin", &VibrationManager::VibrateCollectCoin,
                      HapticPulse::HeavyImpact, 1},
        OperationCase{"LevelPass", &VibrationManager::VibrateLevelPass, HapticPulse::HeavyImpact,
                      4}),
    [](const auto& c) { return std::string(c.param.Name); });

class VibrationManagerTest : public FeedbackFixture {};

TEST_F(VibrationManagerTest, ThereIsOneManagerAndItOutlivesTheScene) {
    VibrationManager& first = VibrationManager::Instance(app);
    EXPECT_EQ(&VibrationManager::Instance(app), &first);
    EXPECT_EQ(first.GetObject().Name(), "VibrationManager");

    // A second one, however it came, removes itself.
    Engine::Object& other = app.GetScene().CreateObject("Another");
    other.AddComponent<VibrationManager>();
    // The duplicate is marked at once, but its object goes away only with the next step, so
    // Existing is checked after that.
    EXPECT_TRUE(other.IsPendingDestroy());
    Step();
    EXPECT_EQ(VibrationManager::Existing(), &first);

    // The builder creates nothing, so a manager found after the change must have been carried over
    // rather than built again.
    app.SetSceneBuilder([](Engine::App&, const std::string&) {});
    app.LoadScene("Next");
    // The check follows a step so that the requested scene change has had a frame to take effect.
    Step();
    EXPECT_EQ(VibrationManager::Existing(), &first);
}

TEST_F(VibrationManagerTest, TheTraceNamesTheOperationTheKindAndTheCount) {
    VibrationOn();
    const auto file = m_Folder.Path() / "trace.jsonl";
    // Opened after vibration is turned on, so the operation's own event is expected on the first
    // line.
    app.GetTrace().Open(file);
    VibrationManager::Instance(app).VibrateBombExplode();
    app.GetTrace().Close();
    const std::string text = TestSupport::ReadText(file);
    // Only the first line is parsed, since the file holds one JSON object per line and is not a
    // single document.
    const nlohmann::json line = nlohmann::json::parse(text.substr(0, text.find('\n')));
    EXPECT_EQ(line["event"], "Haptic");
    EXPECT_EQ(line["operation"], "VibrateBombExplode");
    EXPECT_EQ(line["kind"], "HeavyImpact");
    EXPECT_EQ(line["count"], 3);
}

TEST_F(VibrationManagerTest, WithoutAHapticsServiceTheOperationsStillRun) {
    VibrationOn();
    // Vibration stays on, so only the missing service differs from the normal case.
    Engine::Haptics::SetCurrent(nullptr);
    VibrationManager::Instance(app).VibrateKill();
    // The event is traced although no service plays the pulse, so a trace shows what the game
    // asked for.
    EXPECT_EQ(app.GetTrace().Count("Haptic"), 1u);
}

}  // namespace
