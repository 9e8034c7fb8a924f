/*
 * Turns the building designs into JSON prefab trees and writes one file for each under the content
 * folder. BuildingPrefab stacks the nodes FloorNode makes, and each floor is a slab over its
 * columns. A slab or column carries a breakable that names a hidden group of loose pieces by its
 * path, so node names and path strings have to change together. Heights all derive from FloorTop
 * and SlabThickness, measured from the building's foot.
 */
#include "tools/levelgen/BuildingPrefabs.h"

#include <fstream>
#include <stdexcept>

#include "tools/levelgen/JsonText.h"

namespace Brisklet::LevelGen {

namespace {

using Json = nlohmann::ordered_json;

// Square columns: with joints at 2.6 from the middle the outer face lies at 2.825, still under a
// slab that reaches 3.
constexpr float ColumnWidth = 0.45f;
// Seconds the fallen pieces lie before they are cleared.
constexpr float DebrisSeconds = 4;
// The mass of one quarter of a slab, so a whole broken slab weighs four times this.
constexpr float SlabPieceMass = 200;
constexpr float ColumnPieceMass = 40;
// A broken column's rubble is this share of its height.
constexpr float RubbleShare = 4;
constexpr const char* Debris = "Prefabs/Effects/Debris";

// The layer 0 here is a default that FloorNode overwrites for slabs and columns, while loose
// pieces keep it. Components are an explicit array so that callers can add more to it.
Json Box(const std::string& name, Engine::Vec3 at, Engine::Vec3 size, const char* material) {
    return {{"name", name},
            {"tag", "Concrete"},
            {"layer", 0},
            {"position", JsonVector(at)},
            {"scale", JsonVector(size)},
            {"components",
             Json::array({{{"type", "BoxCollider"}},
                          {{"type", "MeshRenderer"}, {"Mesh", "Box"}, {"Material", material}}})}};
}

// A loose piece: a box that falls once it shows.
Json Piece(const std::string& name, Engine::Vec3 at, Engine::Vec3 size, const char* material,
           float mass) {
    Json piece = Box(name, at, size, material);
    // Json::object keeps the two pairs together as one component; a bare braced list could select
    // the overload that inserts each pair as an element of its own.
    piece["components"].insert(piece["components"].begin(),
                               Json::object({{"type", "Rigidbody"}, {"Mass", JsonNumber(mass)}}));
    return piece;
}

// A breakable that vanishes into its hidden pieces, cleared a while later; a
// column bursts into dust as well (a slab's quarters show well enough alone,
// and more bursts would weigh on the frame the building comes down in).
Json Breakable(const std::string& pieces, bool dust) {
    Json breakable = {{"type", "DestructibleObject"}, {"DestroySelf", true}};
    if (dust) breakable["BreakParticle"] = Debris;
    // The same group is listed twice: it is switched on at the break, and it is what the delayed
    // destroy removes DebrisSeconds later.
    breakable["ActivateOnBreakObjects"] = Json::array({pieces});
    breakable["DelayedDestroyOnBreakObjects"] = Json::array({pieces});
    breakable["DelayedDestroyDuration"] = JsonNumber(DebrisSeconds);
    return breakable;
}

// Builds floor `number`, counted from 1. The floor node has no position of its own, so its
// children's heights run from the building's foot. Floor 2 of the tower has its top at 6 and its
// base at 3, which gives a slab centred at 5.85 and columns 2.7 high centred at 4.35.
Json FloorNode(const BuildingDesign& design, int number) {
    const std::string floor = "Floor" + std::to_string(number);
    // References run from the prefab's root; the building proper, under it, is
    // named after its design.
    const std::string path = design.Name + "/" + floor;
    const float top = FloorTop(design, number);
    const float slabY = top - SlabThickness / 2;
    // Columns stand on the slab below, or on the ground for the lowest floor.
    const float base = number == 1 ? 0 : FloorTop(design, number - 1);
    const float columnHeight = top - SlabThickness - base;
    Json children = Json::array();
    Json slab = Box("Slab", {0, slabY, 0}, {design.Width, SlabThickness, design.Depth}, "Concrete");
    slab["layer"] = 9;  // Obstacle: bullets stop on it, zombies walk on it
    // The path has to match the name of the hidden group added below, next to the slab.
    slab["components"].push_back(Breakable(path + "/SlabPieces", false));
    children.push_back(std::move(slab));
    Json quarters = Json::array();
    // Four pieces centred a quarter of the size out from the middle. On a 6 by 6 slab they sit at
    // 1.5 and measure 2.95, which leaves a gap of 0.05 between neighbours so they don't start out
    // touching.
    for (const float x : {-1.0f, 1.0f})
        for (const float z : {-1.0f, 1.0f})
            quarters.push_back(
                Piece("Piece" + std::to_string(quarters.size() + 1),
                      {x * design.Width / 4, slabY, z * design.Depth / 4},
                      {design.Width / 2 - 0.05f, SlabThickness, design.Depth / 2 - 0.05f},
                      "Concrete", SlabPieceMass));
    // Inactive until the slab breaks; otherwise the loose quarters would share the whole slab's
    // space from the start.
    children.push_back({{"name", "SlabPieces"}, {"active", false}, {"children", quarters}});
    int index = 0;
    for (const Engine::Vec2 at : design.Joints) {
        const std::string name = "Joint" + std::to_string(++index);
        const std::string pieces = name + "Pieces";
        // A joint's Vec2 holds x and z, so at.y goes into the z place.
        Json joint = Box(name, {at.x, base + columnHeight / 2, at.y},
                         {ColumnWidth, columnHeight, ColumnWidth}, "Sidewalk");
        joint["layer"] = 10;  // Destructible: a bullet breaks it
        joint["components"].push_back({{"type", "FloorJoint"}});
        joint["components"].push_back(Breakable(path + "/" + pieces, true));
        children.push_back(std::move(joint));
        // A broken column crumbles to a chunk of rubble at its foot, so nothing
        // holds the slab up.
        const float rubble = columnHeight / RubbleShare;
        // A tower column of 2.7 leaves rubble 0.675 high, centred at half that above the base so
        // it rests on the floor.
        children.push_back(
            {{"name", pieces},
             {"active", false},
             {"children", Json::array({Piece("Rubble", {at.x, base + rubble / 2, at.y},
                                             {ColumnWidth, rubble, ColumnWidth}, "Sidewalk",
                                             ColumnPieceMass)})}});
    }
    // JointCountToDestroy is the design's figure, the same on each floor: 5 of the tower's 5
    // columns, but 4 of the block's 6.
    return {{"name", floor},
            {"components", Json::array({{{"type", "Floor"},
                                         {"Number", number},
                                         {"JointCountToDestroy", design.JointCountToDestroy}}})},
            {"children", std::move(children)}};
}

}  // namespace

// Built once, on the first call, and kept for the rest of the program, so references into the list
// stay valid.
const std::vector<BuildingDesign>& BuildingDesigns() {
    static const std::vector<BuildingDesign> designs = [] {
        BuildingDesign tower;
        tower.Name = "Tower";
        tower.Floors = 3;
        tower.Width = 6;
        tower.Depth = 6;
        tower.Joints = {{-2.6f, -2.6f}, {2.6f, -2.6f}, {0, 0}, {-2.6f, 2.6f}, {2.6f, 2.6f}};
        tower.JointCountToDestroy = 5;
        BuildingDesign block;
        block.Name = "Block";
        block.Floors = 4;
        block.Width = 6;
        block.Depth = 9;
        // Lower than the default of 3 the tower keeps: four floors make 11.2, the tower's three
        // make 9.
        block.FloorHeight = 2.8f;
        block.Joints = {{2.6f, -4.1f},  {2.6f, 0},  {2.6f, 4.1f},
                        {-2.6f, -4.1f}, {-2.6f, 0}, {-2.6f, 4.1f}};
        block.JointCountToDestroy = 4;
        // A copy of the tower, so changes to the tower above carry over. It needs its own name,
        // because the name picks the output file and the lookup returns the first match.
        BuildingDesign demolished = tower;
        demolished.Name = "TowerDemolition";
        demolished.Demolition = true;
        demolished.DestroyTime = 13;
        demolished.DestroyFloorsCountBefore = 1;
        return std::vector<BuildingDesign>{tower, block, demolished};
    }();
    return designs;
}

const BuildingDesign& BuildingDesignNamed(const std::string& name) {
    for (const BuildingDesign& design : BuildingDesigns())
        if (design.Name == name) return design;
    throw std::invalid_argument("no building design " + name);
}

float FloorTop(const BuildingDesign& design, int floor) {
    return design.FloorHeight * static_cast<float>(floor);
}

// The root and the structure under it share the design's name. Paths start below the root, so the
// tower's first floor is "Tower/Floor1".
Json BuildingPrefab(const BuildingDesign& design) {
    Json floors = Json::array();
    for (int number = 1; number <= design.Floors; ++number)
        floors.push_back(FloorNode(design, number));
    Json structure = {{"name", design.Name},
                      {"components", Json::array({{{"type", "Building"}}})},
                      {"children", std::move(floors)}};
    Json children = Json::array({std::move(structure)});
    if (design.Demolition) {
        // Half the building's height, 4.5 for three floors of 3, gives the look point.
        const float middle = FloorTop(design, design.Floors) / 2;
        children.push_back({{"name", "LookAt"}, {"position", JsonVector({0, middle, 0})}});
        // Added beside the structure and not inside it, so "Building" and "LookAt" are plain child
        // names of the root.
        children.push_back(
            {{"name", "Demolition"},
             {"components",
              Json::array({{{"type", "DestroyBuilding"},
                            {"DestroyTime", JsonNumber(design.DestroyTime)},
                            {"Building", design.Name},
                            {"DestroyFloorsCountBefore", design.DestroyFloorsCountBefore},
                            {"LookPosition", "LookAt"}}})}});
    }
    return {{"name", design.Name}, {"children", std::move(children)}};
}

void WriteBuildingPrefabs(const std::filesystem::path& contentDir) {
    const std::filesystem::path folder = contentDir / BuildingPrefabFolder;
    std::filesystem::create_directories(folder);
    for (const BuildingDesign& design : BuildingDesigns()) {
        const std::filesystem::path file = folder / (design.Name + ".json");
        // Binary mode keeps line ends the same on every platform, and an existing file is
        // replaced.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << FormatJson(BuildingPrefab(design));
        // A file that failed to open leaves the stream failed too, so this check reports both
        // cases. Prefabs written before the failure stay on disk.
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace Brisklet::LevelGen
