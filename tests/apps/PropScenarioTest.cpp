// Props through the runner: a small range of its own beside the shipped
// content, played headless with the pointer and the aim command.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "engine/store/Store.h"

using namespace RunnerTesting;

namespace {

// A street with one hostage near the player and the props far down it; the
// player stands at (0, 6, -12) and shoots from 1.6 m above that.
constexpr const char* Range = R"({"name": "PropRange",
 "components": [{"type": "Level", "ZombieDestinationPoint": "ZombieDestination"}],
 "children": [
  {"template": "Prefabs/Blocks/Ground", "name": "Ground", "position": [0, 0, 25]},
  {"name": "ZombieDestination", "position": [0, 0, -8]},
  {"template": "Prefabs/Hostage", "name": "Hostage", "rotation": [0, 180, 0]},
  {"template": "Prefabs/Props/Barrel", "name": "Barrel", "position": [0, 0, 20]},
  {"template": "Prefabs/Props/MoneyBubble", "name": "Bubble", "position": [-6, 0, 12]},
  {"template": "Prefabs/Zombies/ZombieBasic", "name": "Left", "position": [-1, 0, 20], "rotation": [0, 180, 0]},
  {"template": "Prefabs/Zombies/ZombieBasic", "name": "Right", "position": [1, 0, 20], "rotation": [0, 180, 0]},
  {"template": "Prefabs/Zombies/ZombieBasic", "name": "Behind", "position": [0, 0, 21.2], "rotation": [0, 180, 0]},
  {"template": "Prefabs/Zombies/ZombieBasic", "name": "Far", "position": [0, 0, 28], "rotation": [0, 180, 0]}
 ]})";

class PropScenarioTest : public RunnerTest {
protected:
    void SetUp() override {
        fs::copy(fs::path(BRISKLET_SOURCE_DIR) / "content", m_Dir / "content",
                 fs::copy_options::recursive);
        Write("content/Levels/Stress/PropRange.json", Range);
    }
    // The range in play, aimed along (yaw, pitch) in degrees, one tap fired.
    std::vector<nlohmann::json> ShootAt(float yaw, float pitch) {
        const std::string script =
            R"({"frame": 5, "action": "debug", "command": "goto-path", "path": "Levels/Stress/PropRange"}
{"frame": 30, "action": "debug", "command": "aim", "yaw": )" +
            std::to_string(yaw) + R"(, "pitch": )" + std::to_string(pitch) + R"(}
{"frame": 40, "action": "pointer-down", "x": 540, "y": 900}
{"frame": 45, "action": "pointer-up"})";
        return PlayWithContent(script, 150);
    }
    std::vector<nlohmann::json> PlayWithContent(const std::string& script, int frames) {
        const fs::path scriptFile = Write("s.jsonl", script);
        const fs::path trace = m_Dir / "t.jsonl";
        const Outcome outcome = Run("--headless --content '" + (m_Dir / "content").string() +
                                    "' --frames " + std::to_string(frames) + " --script '" +
                                    scriptFile.string() + "' --trace '" + trace.string() + "'");
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
        return ReadTrace(trace);
    }
};

TEST_F(PropScenarioTest, OneShotAtABarrelAmongZombiesKillsSeveralInOneFrame) {
    // Straight down the street at the middle of the barrel, 32 m ahead and 7.1 m down.
    const auto trace = ShootAt(0, 12.5f);
    ASSERT_EQ(Named(trace, "ShotFired").size(), 1u);
    const auto blasts = Named(trace, "ExplosiveExploded");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]["object"], "Barrel");
    EXPECT_EQ(blasts[0]["zombies"], 3);
    std::map<int, std::vector<std::string>> deathsByFrame;
    for (const auto& death : Named(trace, "ZombieDied"))
        deathsByFrame[death["frame"].get<int>()].push_back(death["zombie"]);
    ASSERT_EQ(deathsByFrame.size(), 1u);
    EXPECT_EQ(deathsByFrame.begin()->first, blasts[0]["frame"].get<int>());
    EXPECT_EQ(deathsByFrame.begin()->second, (std::vector<std::string>{"Left", "Right", "Behind"}));
    EXPECT_EQ(trace.back()["errors"], 0);
}

TEST_F(PropScenarioTest, ShootingAMoneyBubbleAddsItsCoinsToTheSavedCount) {
    // At the bubble's middle, 1.5 m up at (-6, 12): 24.7 m ahead, 6.1 m down.
    const auto trace = ShootAt(-14.04f, 13.9f);
    const auto broken = Named(trace, "MoneyBubbleBroken");
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0]["coins"], 100);
    const auto coins = Named(trace, "CoinUpdated");
    ASSERT_GE(coins.size(), 2u);
    const int before = coins[coins.size() - 2]["coins"];
    EXPECT_EQ(coins.back()["coins"], before + 100);
    EXPECT_EQ(Engine::Store(m_Dir / "data" / "save.db").GetInt("CoinCountKey", -1), before + 100);
}

}  // namespace
