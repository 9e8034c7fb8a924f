// Every shipped level left alone: the zombies stand firm on their ground, walk
// to the hostages and bite them until the level is lost. One case per level so
// that they run side by side.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "game/GameComponents.h"
#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TraceFile.h"

namespace {

constexpr int ShippedLevelCount = 60;
constexpr float FrameTime = 1.0f / 60;

class ShippedLevel : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        Engine::RegisterEngineComponents(registry);
        Brisklet::RegisterGameComponents(registry);
        Brisklet::Config::Reset();
        Brisklet::Registry::Open(folder.Path() / "save.db");
        app.GetTrace().Open(tracePath);
        Engine::InstallContent(app, std::filesystem::path(BRISKLET_SOURCE_DIR) / "content",
                               registry);
        app.LoadSceneNow("Game");
        Step(2);
        game = Brisklet::GameManager::Instance();
        game->GoTo(GetParam(), -1, true);
        Step(2);
    }
    void TearDown() override { Brisklet::Registry::Close(); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) app.Step(FrameTime);
    }
    Brisklet::Level& Level() const { return *game->CurrentLevel; }

    // The trace so far, as events by name.
    std::multimap<std::string, nlohmann::json> TraceEvents() {
        app.GetTrace().Close();
        std::multimap<std::string, nlohmann::json> events;
        for (const nlohmann::json& event : TestSupport::ReadTrace(tracePath))
            events.emplace(event.at("event").get<std::string>(), event);
        return events;
    }

    TestSupport::ScratchFolder folder;
    const std::filesystem::path tracePath = folder.Path() / "trace.jsonl";
    Engine::ComponentRegistry registry;
    Engine::App app{{1, folder.Path()}};
    Brisklet::GameManager* game = nullptr;
};

TEST_P(ShippedLevel, LeftAloneNoZombieFallsAndTheBitesLoseItWithinAMinute) {
    ASSERT_TRUE(game->CurrentLevel);
    ASSERT_FALSE(Level().Zombies.empty());
    ASSERT_FALSE(Level().Hostages.empty());
    // Distances to where the hostages stand now and to where they stood at the
    // start: on levels that let them flee, the hostages run ahead of the zombies,
    // and a zombie makes its way towards them when either distance shrinks.
    std::vector<Engine::Vec3> hostageStarts;
    for (const auto& hostage : Level().Hostages)
        hostageStarts.push_back(hostage->GetTransform().Position());
    const auto nearest = [](const Zombie& zombie, const std::vector<Engine::Vec3>& points) {
        float distance = 1e9f;
        for (const Engine::Vec3& point : points)
            distance = std::min(distance, glm::distance(zombie.GetTransform().Position(), point));
        return distance;
    };
    const auto hostagesNow = [&] {
        std::vector<Engine::Vec3> points;
        for (const auto& hostage : Level().Hostages)
            points.push_back(hostage->GetTransform().Position());
        return points;
    };
    std::map<std::string, float> startDistance;
    for (const auto& zombie : Level().Zombies)
        startDistance[zombie->GetObject().Name()] = nearest(*zombie, hostageStarts);

    Step(600);
    for (const auto& zombie : Level().Zombies) {
        EXPECT_TRUE(zombie->IsAlive()) << zombie->GetObject().Name();
        EXPECT_NE(zombie->State(), ZombieState::Falling) << zombie->GetObject().Name();
        const float before = startDistance[zombie->GetObject().Name()];
        EXPECT_TRUE(nearest(*zombie, hostageStarts) < before ||
                    nearest(*zombie, hostagesNow()) < before)
            << zombie->GetObject().Name() << " made no way towards the hostages";
    }

    for (int frame = 600; frame < 3600 && game->GameState() == Brisklet::GameState::Playing;
         ++frame)
        Step(1);
    ASSERT_EQ(game->GameState(), Brisklet::GameState::GameOver);
    EXPECT_EQ(game->LastGameOverReason, Brisklet::GameOverReason::HostageDead);

    const auto events = TraceEvents();
    EXPECT_EQ(events.count("ZombieDied"), 0u);
    std::set<std::string> bitten;
    for (auto [it, end] = events.equal_range("ZombieBite"); it != end; ++it)
        bitten.insert(it->second.at("hostage").get<std::string>());
    // Every hostage died of bites, nothing else.
    for (const auto& hostage : Level().Hostages)
        EXPECT_TRUE(bitten.contains(hostage->GetObject().Name()));
    for (auto [it, end] = events.equal_range("HostageDamaged"); it != end; ++it)
        EXPECT_EQ(it->second.at("source"), "Bite");
    const auto over = events.find("GameStateChanged");
    ASSERT_NE(over, events.end());
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Range(1, ShippedLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& level) {
                             return "Level" + std::to_string(level.param);
                         });

}  // namespace
