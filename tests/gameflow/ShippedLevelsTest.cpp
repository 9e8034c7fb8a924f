// Every shipped level left alone: the zombies stand firm on their ground, walk
// to the hostages and bite them until the level is lost, and the main camera at
// the start aim shows every hostage, and every zombie that comes to bite one, on
// each of the phone screens. One case per level so that they run side by side.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraDirector.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/render/Resolution.h"
#include "game/GameComponents.h"
#include "game/config/Config.h"
#include "game/config/Registry.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "game/world/buildings/DestroyBuilding.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TraceFile.h"

namespace {

constexpr int ShippedLevelCount = 60;
constexpr float FrameTime = 1.0f / 60;
// The share of each edge of the screen the HUD covers (the level caption at the
// top, the bullet counter at the bottom) and a little at the sides.
constexpr float HudMarginX = 0.06f, HudMarginY = 0.1f;
constexpr float CharacterHeight = 1.8f, TorsoHeight = 1.0f;
// A zombie this near a hostage is about to bite it (bites reach 1 m).
constexpr float BiteApproach = 1.5f;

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
        // Fetched only after the Game scene has been loaded and stepped, since the manager is used
        // from here on without a null check.
        game = Brisklet::GameManager::Instance();
        game->GoTo(GetParam(), -1, true);
        Step(2);
    }
    void TearDown() override { Brisklet::Registry::Close(); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) app.Step(FrameTime);
    }
    // Looks the level up on each call and dereferences it, so a test must first assert that
    // CurrentLevel is set.
    Brisklet::Level& Level() const { return *game->CurrentLevel; }

    // Where the point shows on the screen through the main camera, (0, 0) at the
    // bottom left and (1, 1) at the top right, and whether that lies within the
    // margins (in front of the camera).
    bool Shows(Engine::Vec3 point, Engine::Size2 screen, float marginX, float marginY) {
        const Engine::Camera* camera = Engine::CameraDirector::Of(app).MainCamera();
        if (!camera) return false;
        const Engine::Vec3 viewport = camera->WorldToViewportPoint(point, Engine::Vec2(screen));
        return viewport.z > 0 && viewport.x >= marginX && viewport.x <= 1 - marginX &&
               viewport.y >= marginY && viewport.y <= 1 - marginY;
    }
    // The presets on which the point does not show.
    std::string ScreensMissing(Engine::Vec3 point, float marginX, float marginY) {
        std::string missing;
        for (const Engine::Size2 screen : Engine::ResolutionPresets)
            if (!Shows(point, screen, marginX, marginY))
                missing += " " + Engine::FormatResolution(screen);
        return missing;
    }

    // The trace so far, as events by name.
    std::multimap<std::string, nlohmann::json> TraceEvents() {
        // Closed before the file is read back, which ends the recording: call this once, after the
        // last step.
        app.GetTrace().Close();
        std::multimap<std::string, nlohmann::json> events;
        for (const nlohmann::json& event : TestSupport::ReadTrace(tracePath))
            events.emplace(event.at("event").get<std::string>(), event);
        return events;
    }

    // Declared ahead of the trace path and the app because both are initialised from its path.
    // Members are destroyed in reverse, so the app goes before the registry and the folder.
    TestSupport::ScratchFolder folder;
    const std::filesystem::path tracePath = folder.Path() / "trace.jsonl";
    Engine::ComponentRegistry registry;
    Engine::App app{{1, folder.Path()}};
    Brisklet::GameManager* game = nullptr;
};

TEST_P(ShippedLevel, LeftAloneNoZombieFallsAndTheBitesLoseItWithinAMinute) {
    ASSERT_TRUE(game->CurrentLevel);
    // On a bunker level the trucks bring the zombies instead: left alone, the
    // first to get there loses the level, and not one rider has died.
    if (Level().IsBunkerLevel()) {
        ASSERT_FALSE(Level().Zombies.empty());
        for (int frame = 0; frame < 3600 && game->GameState() == Brisklet::GameState::Playing;
             ++frame)
            Step(1);
        ASSERT_EQ(game->GameState(), Brisklet::GameState::GameOver);
        EXPECT_EQ(game->LastGameOverReason, Brisklet::GameOverReason::ZombiesReachedShelter);
        const auto events = TraceEvents();
        EXPECT_EQ(events.count("BunkerReached"), 1u);
        EXPECT_EQ(events.count("ZombieDied"), 0u);
        return;
    }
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

    // The camera stays at the start aim: nobody touches the screen. A zombie
    // about to bite a hostage shows on every screen (anywhere on it).
    std::set<std::string> seenBiting;
    const auto checkBiters = [&] {
        for (const auto& zombie : Level().Zombies) {
            const std::string& name = zombie->GetObject().Name();
            if (!zombie->IsAlive() || seenBiting.contains(name)) continue;
            const Engine::Vec3 at = zombie->GetTransform().Position();
            for (const auto& hostage : Level().Hostages) {
                if (!hostage->IsAlive() ||
                    glm::distance(hostage->GetTransform().Position(), at) > BiteApproach)
                    continue;
                seenBiting.insert(name);
                EXPECT_EQ(ScreensMissing(at + Engine::Vec3(0, TorsoHeight, 0), 0, 0), "")
                    << name << " out of view beside " << hostage->GetObject().Name();
                break;
            }
        }
    };
    for (int frame = 0; frame < 600; ++frame) {
        Step(1);
        checkBiters();
    }
    for (const auto& zombie : Level().Zombies) {
        EXPECT_TRUE(zombie->IsAlive()) << zombie->GetObject().Name();
        EXPECT_NE(zombie->State(), ZombieState::Falling) << zombie->GetObject().Name();
        const float before = startDistance[zombie->GetObject().Name()];
        EXPECT_TRUE(nearest(*zombie, hostageStarts) < before ||
                    nearest(*zombie, hostagesNow()) < before)
            << zombie->GetObject().Name() << " made no way towards the hostages";
    }

    for (int frame = 600; frame < 3600 && game->GameState() == Brisklet::GameState::Playing;
         ++frame) {
        Step(1);
        checkBiters();
    }
    // A level with a scripted demolition is won by it, every zombie dropping dead,
    // when the bites have not lost it first.
    if (!Level().GetObject().GetComponentsInChildren<DestroyBuilding>().empty() &&
        game->GameState() == Brisklet::GameState::LevelPassed) {
        EXPECT_EQ(TraceEvents().count("DemolitionStarted"), 1u);
        return;
    }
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

TEST_P(ShippedLevel, ShowsEveryHostageClearOfTheHudAtTheStartAimOnEveryScreen) {
    ASSERT_TRUE(game->CurrentLevel);
    for (const auto& hostage : Level().Hostages) {
        const Engine::Vec3 feet = hostage->GetTransform().Position();
        for (const Engine::Vec3 point : {feet, feet + Engine::Vec3(0, CharacterHeight, 0)})
            EXPECT_EQ(ScreensMissing(point, HudMarginX, HudMarginY), "")
                << hostage->GetObject().Name() << " at " << point.x << ", " << point.y << ", "
                << point.z;
    }
}

// The end of Range is exclusive, hence the + 1: the cases run from 1 to 60.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Range(1, ShippedLevelCount + 1),
                         [](const ::testing::TestParamInfo<int>& level) {
                             // Names the case after its level, such as Level7, so a failure shows
                             // which level it was.
                             return "Level" + std::to_string(level.param);
                         });

}  // namespace
