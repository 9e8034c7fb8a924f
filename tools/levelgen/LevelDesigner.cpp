#include "tools/levelgen/LevelDesigner.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "tools/levelgen/Framing.h"
#include "tools/levelgen/FreeGround.h"
#include "tools/levelgen/Layout.h"
#include "tools/levelgen/LevelShape.h"
#include "tools/levelgen/PropPlacer.h"
#include "tools/levelgen/Roster.h"

namespace Brisklet::LevelGen {

namespace {

// Keep-out radii: characters stand 1.3 m apart; obstacles keep 1.4 m between
// each other for the zombies to pass, and 0.7 m from characters.
constexpr float CharacterKeepOut = 0.65f;
constexpr float ObstacleMargin = 0.7f;

constexpr int MostObstacles = 5;
// Now and then a level zooms the sniper and the rifle closer than usual.
constexpr float CloseZoomChance = 0.15f;
constexpr int SettingsFromLevel = 3;
constexpr float LightOverrideChance = 0.12f;
// Sun directions other than the game's default (50, -30, 0): evening, noon, morning.
constexpr Engine::Vec3 SunRotations[] = {{22, 65, 0}, {80, -10, 0}, {30, -125, 0}};

struct ObstacleShape {
    ObstacleKind Kind;
    const char* Name;
    float Radius;  // half the footprint's diagonal
};

constexpr ObstacleShape ObstacleShapes[] = {
    {ObstacleKind::Crate, "Crate", 0.71f},
    {ObstacleKind::Barrier, "Barrier", 1.24f},
    {ObstacleKind::CarWreck, "CarWreck", 2.3f},
};

const ObstacleShape& ShapeOf(ObstacleKind kind) {
    return *std::find_if(std::begin(ObstacleShapes), std::end(ObstacleShapes),
                         [kind](const ObstacleShape& shape) { return shape.Kind == kind; });
}

const char* TemplateOf(ZombieType type) {
    switch (type) {
        case ZombieType::Basic:
            return "Prefabs/Zombies/ZombieBasic";
        case ZombieType::Baseball:
            return "Prefabs/Zombies/ZombieBaseball";
        case ZombieType::Football:
            return "Prefabs/Zombies/ZombieFootball";
        case ZombieType::Boss:
            return "Prefabs/Zombies/ZombieBoss";
        case ZombieType::Bomber:
            return "Prefabs/Zombies/ZombieBomber";
    }
    return "Prefabs/Zombies/ZombieBasic";
}

// The props draw from a stream of their own, so that dressing a level moves
// nothing else in it.
constexpr uint64_t PropStream = 0x70726F7073ULL;

uint64_t LevelSeed(uint64_t seed, int number) {
    // SplitMix64 of both, so neighbouring seeds and levels draw unrelated layouts.
    uint64_t z = seed * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(number);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Each place first shows on a level of its own, the plain street first; after
// that a weighted mix.
LayoutKind PickLayout(int number, Engine::Random& random) {
    constexpr std::pair<int, LayoutKind> Firsts[] = {
        {1, LayoutKind::Street},          {2, LayoutKind::Street},   {3, LayoutKind::Alley},
        {4, LayoutKind::Plaza},           {5, LayoutKind::Rooftops}, {6, LayoutKind::Harbour},
        {7, LayoutKind::Street},          {8, LayoutKind::Street},   {9, LayoutKind::Construction},
        {16, LayoutKind::BridgedRooftops}};
    for (const auto& [level, kind] : Firsts)
        if (level == number) return kind;
    struct Weight {
        LayoutKind Kind;
        float Share;
    };
    const LayoutKind roofs =
        number >= BridgeFromLevel ? LayoutKind::BridgedRooftops : LayoutKind::Rooftops;
    const Weight weights[] = {
        {LayoutKind::Street, 2},   {LayoutKind::Alley, 1.5f},   {roofs, 1.5f},
        {LayoutKind::Plaza, 1.5f}, {LayoutKind::Harbour, 1.5f}, {LayoutKind::Construction, 1.5f}};
    float total = 0;
    for (const Weight& weight : weights) total += weight.Share;
    float draw = random.Range(0.0f, total);
    for (const Weight& weight : weights) {
        if (draw <= weight.Share) return weight.Kind;
        draw -= weight.Share;
    }
    return LayoutKind::Street;
}

float Yaw(float around, float spread, Engine::Random& random) {
    return std::round(around + random.Range(-spread, spread));
}

float ObstacleYaw(ObstacleKind kind, Engine::Random& random) {
    switch (kind) {
        case ObstacleKind::Crate:
            return Yaw(45, 45, random);
        case ObstacleKind::Barrier:
            return Yaw(0, 15, random);  // across the way
        case ObstacleKind::CarWreck:
            return Yaw(random.Value() < 0.5f ? 0.0f : 180.0f, 25, random);  // along the way
    }
    return 0;
}

void PlaceObstacles(const Layout& layout, int number, FreeGround& ground, Engine::Random& random,
                    LevelPlan& plan) {
    const int count = std::min(MostObstacles, 1 + number / 15 + random.Range(0, 2));
    int index[std::size(ObstacleShapes)] = {};
    for (int i = 0; i < count; ++i) {
        const ObstacleKind kind =
            layout.ObstacleKinds[random.Range(0, static_cast<int>(layout.ObstacleKinds.size()))];
        const ObstacleShape& shape = ShapeOf(kind);
        // An obstacle with no room left is simply left out.
        const auto spot =
            ground.Take(layout.ObstacleArea, shape.Radius + ObstacleMargin, {}, random);
        if (!spot) continue;
        const std::string name = shape.Name + std::to_string(++index[static_cast<int>(kind)]);
        plan.Obstacles.push_back(
            {std::string("Prefabs/Blocks/") + shape.Name, name, *spot, ObstacleYaw(kind, random)});
    }
}

// Where a kind of character may start, and how far it may turn from facing the
// player's end of the level.
struct Start {
    const Area& Where;
    DistanceRange FromPlayer;
    float YawSpread;
    std::function<bool(Engine::Vec3)> Accept = {};
};

// A hostage shows at the start aim on every screen, and so does the ground
// either side of it where the zombie that bites it will stand.
bool FramesAHostage(Engine::Vec3 spot, Brisklet::ArmRotation pose) {
    constexpr float BiterRoom = 1.0f;
    return IsCharacterFramed(spot, pose) &&
           IsCharacterFramed(spot - Engine::Vec3(BiterRoom, 0, 0), pose) &&
           IsCharacterFramed(spot + Engine::Vec3(BiterRoom, 0, 0), pose);
}

Placement PlaceCharacter(const char* templatePath, std::string name, const Start& start,
                         FreeGround& ground, Engine::Random& random, int number) {
    const auto spot =
        ground.Take(start.Where, CharacterKeepOut, start.FromPlayer, random, start.Accept);
    if (!spot)
        throw std::runtime_error("level " + std::to_string(number) + ": no room for " + name);
    return {templatePath, std::move(name), *spot, Yaw(180, start.YawSpread, random)};
}

// The zombies by the level's formation: each group's first anywhere on the
// zombies' ground, the others of its group close round it.
void PlaceZombies(const Layout& layout, const Roster& roster, Formation formation,
                  FreeGround& ground, Engine::Random& random, LevelPlan& plan) {
    const DistanceRange fromPlayer{ZombieMinDistance, ZombieMaxDistance};
    const int groupSize = FormationSize(formation);
    Engine::Vec3 first{0};
    int index = 0;
    for (ZombieType type : roster.Zombies) {
        const bool leads = index % groupSize == 0;
        const Area& where = layout.ZombieArea;
        const Area near{std::max(where.MinX, first.x - FormationRadius),
                        std::min(where.MaxX, first.x + FormationRadius),
                        std::max(where.MinZ, first.z - FormationRadius),
                        std::min(where.MaxZ, first.z + FormationRadius), where.Y};
        const Start start{leads ? where : near, fromPlayer, 25, [&](Engine::Vec3 spot) {
                              return (leads || glm::distance(spot, first) <= FormationRadius) &&
                                     std::ranges::none_of(plan.Hostages, [&](const Placement& h) {
                                         return glm::distance(spot, h.Position) <
                                                ZombieHostageDistance;
                                     });
                          }};
        plan.Zombies.push_back(PlaceCharacter(TemplateOf(type), "Zombie" + std::to_string(++index),
                                              start, ground, random, plan.Number));
        if (leads) first = plan.Zombies.back().Position;
    }
}

void ChooseSettings(LevelPlan& plan, Engine::Random& random) {
    if (random.Value() < CloseZoomChance) plan.GunOverrides = {{"Sniper", 18, 45}, {"M4", 20, 45}};
    if (random.Value() < LightOverrideChance)
        plan.LightRotation =
            SunRotations[random.Range(0, static_cast<int>(std::size(SunRotations)))];
}

}  // namespace

LevelPlan DesignLevel(int number, uint64_t seed) {
    Engine::Random random(LevelSeed(seed, number));
    const Layout layout = MakeLayout(PickLayout(number, random));
    LevelPlan plan;
    plan.Number = number;
    plan.ArmRotation = layout.ArmRotation;
    plan.Blocks = layout.Blocks;
    plan.ZombieDestination = layout.ZombieDestination;
    plan.Sky = layout.Sky;

    const Roster roster = RosterFor(number, random);
    FreeGround ground;
    if (layout.BridgeGap) ground.Reserve(layout.BridgeGap->Span);
    PlaceObstacles(layout, number, ground, random, plan);
    const Start hostageStart{
        layout.HostageArea,
        {HostageMinDistance, HostageMaxDistance},
        30,
        [pose = layout.ArmRotation](Engine::Vec3 spot) { return FramesAHostage(spot, pose); }};
    for (int i = 1; i <= roster.HostageCount; ++i)
        plan.Hostages.push_back(PlaceCharacter("Prefabs/Hostage", "Hostage" + std::to_string(i),
                                               hostageStart, ground, random, number));
    PlaceZombies(layout, roster, ShapeOfLevel(number).ZombieFormation, ground, random, plan);
    Engine::Random propRandom(LevelSeed(seed, number) ^ PropStream);
    PlaceProps(layout, ground, propRandom, plan);
    // The first levels show the game as it is: its own zoom and sun.
    if (number >= SettingsFromLevel) ChooseSettings(plan, random);
    // Drawn last, so that the rest of a level does not depend on it.
    if (layout.EscapePoint && number >= EscapeFromLevel && random.Value() < EscapeChance)
        plan.EscapePoint = layout.EscapePoint;
    return plan;
}

}  // namespace Brisklet::LevelGen
