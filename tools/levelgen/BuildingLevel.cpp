#include "tools/levelgen/BuildingLevel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "tools/levelgen/BuildingPrefabs.h"
#include "tools/levelgen/LevelDesigner.h"

namespace Brisklet::LevelGen {

namespace {

// The building levels: from each of these numbers on, the first that is a street.
struct BuildingSlot {
    int From;
    const char* Design;
};
constexpr std::array BuildingSlots = {BuildingSlot{22, "Tower"}, BuildingSlot{32, "Block"},
                                      BuildingSlot{41, "TowerDemolition"},
                                      BuildingSlot{50, "Block"}};
// The side buildings the new one stands in place of.
constexpr std::array ReplacedBlocks = {"BuildingLeft2", "BuildingLeft3"};
// Where a zombie stands on a floor, from the building's middle: towards the street.
constexpr std::array FloorSpots = {Engine::Vec2(1.2f, -1.2f), Engine::Vec2(1.2f, 1.2f)};

// Props and obstacles this near the building's footprint make way for it (metres).
constexpr float FootprintMargin = 1;

bool IsStreet(const LevelPlan& plan) {
    return std::ranges::any_of(plan.Blocks,
                               [](const Placement& block) { return block.Name == "Street"; });
}

}  // namespace

std::optional<std::string> BuildingOfLevel(int number, uint64_t seed) {
    for (const BuildingSlot& slot : BuildingSlots) {
        if (number < slot.From) continue;
        // The slot's level is the first street from its number on.
        int level = slot.From;
        while (!IsStreet(DesignLevel(level, seed))) ++level;
        if (level == number) return std::string(slot.Design);
    }
    return std::nullopt;
}

LevelPlan DesignBuildingLevel(int number, uint64_t seed, const std::string& designName) {
    LevelPlan plan = DesignLevel(number, seed);
    const BuildingDesign& design = BuildingDesignNamed(designName);
    std::erase_if(plan.Blocks, [](const Placement& block) {
        return std::ranges::find(ReplacedBlocks, block.Name) != ReplacedBlocks.end();
    });
    plan.Blocks.push_back(
        {std::string(BuildingPrefabFolder) + "/" + designName, "Building", BuildingSpot, 0});
    const auto onFootprint = [&](const Placement& placement) {
        const Engine::Vec3 d = placement.Position - BuildingSpot;
        return std::abs(d.x) < design.Width / 2 + FootprintMargin &&
               std::abs(d.z) < design.Depth / 2 + FootprintMargin;
    };
    std::erase_if(plan.Props, onFootprint);
    std::erase_if(plan.Obstacles, onFootprint);
    // The last zombies of the roster go up, one a floor from the top down.
    const int upstairs = std::min<int>(design.Floors, static_cast<int>(plan.Zombies.size()) - 1);
    for (int i = 0; i < upstairs; ++i) {
        Placement& zombie = plan.Zombies[plan.Zombies.size() - 1 - static_cast<std::size_t>(i)];
        const Engine::Vec2 spot = FloorSpots[static_cast<std::size_t>(i) % FloorSpots.size()];
        zombie.Position =
            BuildingSpot + Engine::Vec3(spot.x, FloorTop(design, design.Floors - i), spot.y);
        zombie.Yaw = 90;  // looking out over the street
    }
    return plan;
}

}  // namespace Brisklet::LevelGen
