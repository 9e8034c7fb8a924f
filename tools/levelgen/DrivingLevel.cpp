#include "tools/levelgen/DrivingLevel.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "tools/common/LevelNaming.h"
#include "tools/levelgen/JsonText.h"
#include "tools/levelgen/LevelFiles.h"

namespace Brisklet::LevelGen {

namespace {

using Json = nlohmann::ordered_json;

// The car starts this far before the first stage and the win area lies this
// far beyond the last one.
constexpr float RunUp = 10;
constexpr float RunOut = 12;
constexpr float RoadWidth = 8;
// Zombies wait off the road, far enough not to be run into before they wake.
constexpr float ZombieMinX = 7;
constexpr float ZombieMaxX = 12;
// Hostages stand at the kerb, bubbles and barrels on the verge within sight.
constexpr float HostageX = RoadWidth / 2 + 1.5f;
constexpr float BubbleX = 3;
constexpr float BarrelX = RoadWidth / 2 + 3;

Json Slab(const std::string& name, Engine::Vec3 at, Engine::Vec3 size, const char* material) {
    return {{"name", name},
            {"layer", 8},
            {"position", JsonVector(at)},
            {"scale", JsonVector(size)},
            {"components",
             {{{"type", "BoxCollider"}},
              {{"type", "MeshRenderer"}, {"Mesh", "Box"}, {"Material", material}, {"CastShadows", false}}}}};
}

// The asphalt with its verges, and the car's path down its middle.
Json Road(float endZ) {
    const float start = -RunUp - 5;
    const float length = endZ + 10 - start;
    const float middle = start + length / 2;
    Json children = Json::array();
    children.push_back(Slab("Asphalt", {0, -0.05f, middle}, {RoadWidth, 0.1f, length}, "Road"));
    for (const float side : {-1.0f, 1.0f})
        children.push_back(Slab(side < 0 ? "VergeLeft" : "VergeRight",
                                {side * (RoadWidth / 2 + 15), -0.1f, middle}, {30, 0.1f, length},
                                "Ground"));
    const float from = -RunUp;
    const float step = (endZ - from) / 3;
    Json points = Json::array();
    for (int i = 0; i < 4; ++i) points.push_back(JsonVector({0, 0, from + step * static_cast<float>(i)}));
    return {{"name", "Road"},
            {"components", {{{"type", "BezierPath"}, {"Points", std::move(points)}}}},
            {"children", std::move(children)}};
}

Json Place(const char* prefab, const std::string& name, Engine::Vec3 at) {
    return {{"template", prefab}, {"name", name}, {"position", JsonVector(at)}};
}

// A trigger across the road at `z` carrying `component`.
Json Area(const std::string& name, float z, Json component) {
    return {{"name", name},
            {"position", JsonVector({0, 1, z})},
            {"components",
             {std::move(component),
              {{"type", "BoxCollider"}, {"IsTrigger", true}, {"Size", JsonVector({RoadWidth, 2, 1})}}}}};
}

float Side(int i) {
    return i % 2 == 0 ? -1.0f : 1.0f;
}

// Stage `stage` (from 1) starting at `startZ`: its zombies on both sides and,
// from the second on, the area where it begins.
Json Stage(int stage, float startZ, int zombies, Engine::Random& random) {
    Json children = Json::array();
    if (stage > 1) children.push_back(Area("Pass", startZ, {{"type", "CarStagePassArea"}}));
    for (int i = 0; i < zombies; ++i) {
        const float x = Side(i) * random.Range(ZombieMinX, ZombieMaxX);
        // Far enough ahead that they meet the car in front, in the player's view.
        // (beyond where a stop area holds it).
        const float z = startZ + 28 + random.Range(0.0f, DrivingStageLength - 28);
        // A tougher one now and then from the third stage on.
        const char* kind = stage >= 3 && i == 0 ? "Prefabs/Zombies/ZombieFootball"
                                                : "Prefabs/Zombies/ZombieBasic";
        children.push_back(Place(kind, "Zombie" + std::to_string(i + 1), {x, 0, z}));
    }
    return {{"name", "Stage" + std::to_string(stage)},
            {"components", {{{"type", "CarStage"}, {"StageNo", stage}}}},
            {"children", std::move(children)}};
}

}  // namespace

int DrivingStageCount(int number) {
    return std::clamp(number + 2, 3, 6);
}

Json DrivingLevelTemplate(int number, uint64_t seed) {
    Engine::Random random(seed * 104729 + static_cast<uint64_t>(number));
    const int stages = DrivingStageCount(number);
    const float endZ = DrivingStageLength * static_cast<float>(stages);

    Json children = Json::array({Road(endZ + RunOut)});
    Json props = Json::array();
    for (int stage = 1; stage <= stages; ++stage) {
        const float startZ = DrivingStageLength * static_cast<float>(stage - 1);
        children.push_back(Stage(stage, startZ, 2 + stage, random));
        const std::string tag = std::to_string(stage);
        // Every other stage ends at a barricade the car waits behind.
        if (stage % 2 == 0) {
            const float barricadeZ = startZ + DrivingStageLength - 6;
            props.push_back(Place("Prefabs/Props/Barricade", "Barricade" + tag, {0, 0, barricadeZ}));
            children.push_back(Area("Stop" + tag, barricadeZ - 8,
                                    {{"type", "CarStopArea"}, {"DeactivateOnBreak", "Props/Barricade" + tag}}));
        }
        for (int i = 0; i < 2; ++i)
            props.push_back(Place("Prefabs/Props/MoneyBubble", "MoneyBubble" + tag + std::to_string(i + 1),
                                  {Side(stage + i) * BubbleX, 0, startZ + 10 + 14 * static_cast<float>(i)}));
        props.push_back(Place("Prefabs/Props/Barrel", "Barrel" + tag,
                              {Side(stage) * BarrelX, 0, startZ + random.Range(14.0f, 26.0f)}));
        if (stage % 2 == 1)
            props.push_back(Place("Prefabs/Hostage", "Hostage" + tag, {Side(stage + 1) * HostageX, 0, startZ + 20}));
    }
    children.push_back({{"name", "Props"}, {"children", std::move(props)}});
    children.push_back(Area("Finish", endZ + RunOut - 2, {{"type", "CarLevelWinArea"}}));

    // The player looks down on the zombies that reach the car.
    const Json level = {{"type", "Level"}, {"ArmRotation", "TopDown"}};
    const Json car = {{"type", "CarLevel"}, {"CarPath", "Road"}, {"CarSpeed", 5}, {"MaxHealth", 100}};
    return {{"name", Tools::LevelFileStem(number)},
            {"components", Json::array({level, car})},
            {"children", std::move(children)}};
}

void WriteDrivingLevels(const std::filesystem::path& contentDir, uint64_t seed) {
    const std::filesystem::path folder = contentDir / DrivingSetName;
    std::filesystem::create_directories(folder);
    for (int number = 1; number <= DrivingLevelCount; ++number)
        WriteLevelFile(folder, number, FormatJson(DrivingLevelTemplate(number, seed)));
}

}  // namespace Brisklet::LevelGen
