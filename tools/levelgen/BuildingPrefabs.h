#pragma once
// The buildings whose floors collapse, written as prefabs
// (Prefabs/Buildings/<Name>): floors of concrete slabs, each resting on
// columns that are its joints, open at the sides so the player sees who stands
// on them. A floor's slab and columns break into falling pieces. The
// demolition variant also brings itself down a while after play starts.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Brisklet::LevelGen {

struct BuildingDesign {
    std::string Name;
    int Floors = 3;
    float Width = 6;  // along x
    float Depth = 6;  // along z
    float FloorHeight = 3;
    // Columns under each floor, as (x, z) from the middle.
    std::vector<Engine::Vec2> Joints;
    int JointCountToDestroy = 5;
    // Set: the demolition's time, and how many of the lowest floors simply vanish.
    bool Demolition = false;
    float DestroyTime = 13;
    int DestroyFloorsCountBefore = 0;
};

inline constexpr const char* BuildingPrefabFolder = "Prefabs/Buildings";
inline constexpr float SlabThickness = 0.3f;

const std::vector<BuildingDesign>& BuildingDesigns();
const BuildingDesign& BuildingDesignNamed(const std::string& name);
// The top of floor `floor`'s slab (1 is the lowest) above the building's foot.
float FloorTop(const BuildingDesign& design, int floor);
nlohmann::ordered_json BuildingPrefab(const BuildingDesign& design);
void WriteBuildingPrefabs(const std::filesystem::path& contentDir);

}  // namespace Brisklet::LevelGen
