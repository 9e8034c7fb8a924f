/*
 * Builds the level template of a bunker level as one JSON tree: the road, the bunker at its end,
 * the cameras and the trucks. PlanTrucks first settles the convoy from the number and the seed,
 * then BunkerLevelTemplate places a truck and a ghost for each plan, with the riders as the
 * ghost's children. The level's components find their nodes by path, such as "Bunker/Man" or
 * "Trucks/Truck1", so renaming a node means changing its path as well. The same number and seed
 * are meant to give the same level.
 */
#include "tools/levelgen/BunkerRoad.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "tools/common/LevelNaming.h"
#include "tools/levelgen/JsonText.h"

namespace Brisklet::LevelGen {

namespace {

using Json = nlohmann::ordered_json;

// Metres along the road (+z): the first truck's start, the gap to the next
// one, and the bunker.
constexpr float FirstTruckZ = -10;
// Subtracted for each further truck, so the convoy stretches back towards negative z.
constexpr float TruckGap = 16;
// The trucks keep to the two lanes in turn, so that one can pass another's wreck.
constexpr float LaneX = 2.2f;
// The first truck starts 100 m short of this.
constexpr float BunkerZ = 90;
constexpr float RoadLength = 220;
constexpr float RoadWidth = 12;
// The truck's origin rests this high over the road on its wheels.
constexpr float TruckHeight = 0.95f;
// Where the player watches from: ahead of the followed truck, up, looking back at it.
constexpr Engine::Vec3 CarCamPosition{0, 2.6f, 15};
constexpr Engine::Vec3 CarCamRotation{7, 180, 0};
constexpr float ScopeFieldOfView = 36;

Json Vector(Engine::Vec3 v) {
    return JsonVector(v);
}

// Ground boxes get a collider, a tag and a layer; the others are only drawn. The wall and the roof
// of the bunker are of the second kind, so they stop nothing by themselves.
Json Box(const std::string& name, Engine::Vec3 at, Engine::Vec3 size, const char* material,
         bool ground) {
    Json components = Json::array();
    if (ground) components.push_back({{"type", "BoxCollider"}});
    components.push_back(
        {{"type", "MeshRenderer"}, {"Mesh", "Box"}, {"Material", material}, {"CastShadows", false}});
    Json node = {{"name", name}};
    if (ground) {
        node["tag"] = "Concrete";
        node["layer"] = 8;
    }
    node["position"] = Vector(at);
    node["scale"] = Vector(size);
    node["components"] = std::move(components);
    return node;
}

Json Road() {
    // Puts the far end 30 m past the bunker. With the present numbers the middle is 10 and the
    // road runs from -100 to 120, which leaves 26 m behind a fifth truck at -74. A longer convoy
    // or a wider gap needs a longer road.
    const float middle = BunkerZ - RoadLength / 2 + 30;
    Json children = Json::array();
    children.push_back(Box("Asphalt", {0, -0.05f, middle}, {RoadWidth, 0.1f, RoadLength}, "Road", true));
    // The line's underside is at 0.01, just clear of the asphalt's top at 0, so the two surfaces
    // don't flicker through each other.
    children.push_back(Box("CentreLine", {0, 0.012f, middle}, {0.15f, 0.004f, RoadLength}, "RoadLine", false));
    // Each verge starts at the asphalt's edge, 6 from the middle, and reaches out to 36. Its top
    // is at -0.05, a little below the road.
    for (const float side : {-1.0f, 1.0f})
        children.push_back(Box(side < 0 ? "VergeLeft" : "VergeRight",
                               {side * (RoadWidth / 2 + 15), -0.1f, middle}, {30, 0.1f, RoadLength},
                               "Ground", true));
    return {{"name", "Road"}, {"children", std::move(children)}};
}

// Children are placed relative to the bunker's origin at BunkerZ. The roof's underside and the
// wall's top both lie at 2.4, and the man stands behind the wall and under the roof.
Json Bunker() {
    Json children = Json::array();
    children.push_back(Box("Wall", {0, 1.2f, 2.5f}, {RoadWidth + 2, 2.4f, 1.2f}, "Concrete", false));
    children.push_back(Box("Roof", {0, 2.6f, 4}, {8, 0.4f, 4}, "Concrete", false));
    children.push_back({{"name", "Man"},
                        {"position", Vector({2.5f, 0.9f, 4})},
                        {"scale", Vector({0.5f, 0.9f, 0.5f})},
                        {"components", {{{"type", "MeshRenderer"}, {"Mesh", "Capsule"},
                                         {"Material", "Sleeve"}}}}});
    // The trigger is 16 wide, more than the road, so it spans both lanes. It reaches from 0.5
    // before the origin to 0.5 past it, while the wall's near face is 1.9 past it, so a truck
    // coming up the road meets the trigger first.
    return {{"name", "Bunker"},
            {"position", Vector({0, 0, BunkerZ})},
            {"components",
             {{{"type", "BoxCollider"}, {"IsTrigger", true}, {"Center", Vector({0, 1.5f, 0})},
               {"Size", Vector({RoadWidth + 4, 3, 1})}},
              {{"type", "Bunker"}}}},
            {"children", std::move(children)}};
}

// All the cameras start with the same priority, so nothing in the template ranks one above
// another.
Json Camera(const std::string& name, Engine::Vec3 at, Engine::Vec3 euler) {
    return {{"name", name},
            {"position", Vector(at)},
            {"rotation", Vector(euler)},
            {"components", {{{"type", "VirtualCamera"}, {"Priority", 0}, {"FieldOfView", 45}}}}};
}

// The first truck from the side and from its front, then the scope's view.
Json Cameras() {
    // Has to agree with where PlanTrucks puts its first truck, the left lane at FirstTruckZ; if
    // that moves, the cameras miss it.
    const Engine::Vec3 truck{-LaneX, TruckHeight, FirstTruckZ};
    Json children = Json::array();
    children.push_back(Camera("Cinematic1", truck + Engine::Vec3(-14, 5, 4), {15, 105, 0}));
    children.push_back(Camera("Cinematic2", truck + Engine::Vec3(-5, 3, 12), {10, 150, 0}));
    // The followed view plus a small offset: the camera ends up at x -2.2, height 5.15 and z 4.6.
    children.push_back(Camera("Scope", truck + CarCamPosition + Engine::Vec3(0, 1.6f, -0.4f),
                              CarCamRotation));
    // Placed in the level and not relative to a truck: 7 m past the bunker's origin, looking back
    // towards the man 3 m nearer the road's start.
    children.push_back(Camera("Reload", {4, 2.4f, BunkerZ + 7}, {20, 200, 0}));
    return {{"name", "Cameras"}, {"children", std::move(children)}};
}

// One truck of the convoy before it becomes nodes. The height is left out because all trucks share
// TruckHeight. The name also serves in the ghost's path and as the prefix of the riders' names.
struct TruckPlan {
    std::string Name;
    float X = 0;
    float Z = 0;
    float Throttle = 0;
    int Riders = 0;
};

// Seats riders in rows of three, at x -0.65, 0 and 0.65, relative to the ghost that carries them.
// The fifth rider (i = 4) gets x 0 and z -0.9. There are only two rows, so a seventh rider would
// land on the fourth one's place.
Json Riders(const TruckPlan& truck, int levelNumber) {
    Json riders = Json::array();
    for (int i = 0; i < truck.Riders; ++i) {
        const float x = (static_cast<float>(i % 3) - 1) * 0.65f;
        const float z = i < 3 ? -0.1f : -0.9f;
        // Tougher riders come in the later levels.
        const char* kind = levelNumber > 30 && i == 0 ? "Prefabs/Zombies/ZombieFootball"
                                                      : "Prefabs/Zombies/ZombieBasic";
        riders.push_back({{"template", kind},
                          {"name", truck.Name + "Rider" + std::to_string(i + 1)},
                          {"position", Vector({x, 0.53f, z})}});
    }
    return riders;
}

// Expects a bunker level number. Another number isn't refused: the search ends at index 3 and the
// plan gets five trucks.
std::vector<TruckPlan> PlanTrucks(int number, uint64_t seed) {
    Engine::Random random(seed * 7919 + static_cast<uint64_t>(number));
    const int index = static_cast<int>(
        std::ranges::find(BunkerLevelNumbers, number) - BunkerLevelNumbers.begin());
    // Multiplying before the integer division matters: index 1 gives 3 / 2 = 1, and index 2 gives
    // 6 / 2 = 3.
    const int count = std::min(2 + index * 3 / 2, 5);  // 2, 3, 5
    std::vector<TruckPlan> trucks;
    // Each truck takes two draws, throttle first and then riders, as braces evaluate in order. An
    // extra draw would change all the trucks after it. The third truck (i = 2) stands in the left
    // lane at z -42.
    for (int i = 0; i < count; ++i)
        trucks.push_back({"Truck" + std::to_string(i + 1), i % 2 == 0 ? -LaneX : LaneX,
                          FirstTruckZ - TruckGap * static_cast<float>(i),
                          0.25f + 0.05f * static_cast<float>(random.Range(0, 2)),
                          random.Range(2, 5)});
    return trucks;
}

}  // namespace

bool IsBunkerLevel(int number) {
    return std::ranges::find(BunkerLevelNumbers, number) != BunkerLevelNumbers.end();
}

Json BunkerLevelTemplate(int number, uint64_t seed) {
    const std::vector<TruckPlan> trucks = PlanTrucks(number, seed);
    Json children = Json::array({Road(), Bunker(), Cameras()});
    Json trucksNode = Json::array();
    // Truck and ghost start at the same spot, and the ghost refers to its truck by path. The
    // riders hang under the ghost, so their positions count from it and not from the truck.
    for (const TruckPlan& truck : trucks) {
        const Engine::Vec3 at{truck.X, TruckHeight, truck.Z};
        trucksNode.push_back(
            {{"template", "Prefabs/Trucks/Truck"},
             {"name", truck.Name},
             {"position", Vector(at)},
             {"overrides", {{"", {{"components", {{"Truck", {{"Throttle", JsonNumber(truck.Throttle)}}}}}}}}}});
        trucksNode.push_back(
            {{"template", "Prefabs/Trucks/GhostTruck"},
             {"name", "Ghost" + truck.Name},
             {"position", Vector(at)},
             {"overrides", {{"", {{"components", {{"GhostTruck", {{"Truck", "Trucks/" + truck.Name}}}}}}}}},
             {"children", Riders(truck, number)}});
    }
    // The node's name is the first part of the "Trucks/..." paths used by the ghosts and by the
    // bunker component.
    children.push_back({{"name", "Trucks"}, {"children", std::move(trucksNode)}});
    // Nobody walks: the riders are carried.
    Json level = {{"type", "Level"}, {"ArmRotation", "Plain"}, {"IsNavigationEnabled", false}};
    // The scope takes in the whole truck at its range.
    level["GunAttributes"] = Json::array({{{"GunType", "Sniper"},
                                           {"IsOverrideFOV", true},
                                           {"CrosshairCameraFOV", ScopeFieldOfView},
                                           {"DefaultCameraFOV", ScopeFieldOfView}}});
    // Paths run from the level's root. Taking the front truck is valid because a plan holds at
    // least two, and it is also the truck the cameras are placed around.
    Json bunker = {{"type", "BunkerLevel"},
                   {"Truck", "Trucks/" + trucks.front().Name},
                   {"Bunker", "Bunker"},
                   {"Man", "Bunker/Man"},
                   {"SelectedGunType", "Sniper"},
                   {"CinematicCam1", "Cameras/Cinematic1"},
                   {"CinematicCam2", "Cameras/Cinematic2"},
                   {"ScopeCam", "Cameras/Scope"},
                   {"ReloadCam", "Cameras/Reload"},
                   {"CarCamPosition", Vector(CarCamPosition)},
                   {"CarCamRotation", Vector(CarCamRotation)}};
    return {{"name", Tools::LevelFileStem(number)},
            {"components", Json::array({level, bunker})},
            {"children", std::move(children)}};
}

}  // namespace Brisklet::LevelGen
