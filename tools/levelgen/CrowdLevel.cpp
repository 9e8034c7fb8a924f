/*
 * Builds the plan of a crowd level by formula, then turns it into a template named "Crowd".
 * CrowdPlan lays out the street, its buildings and obstacles first, then hostages near the start
 * and zombies in rows further along, until the fixed counts are reached. Nothing is random, so
 * each run gives the same level.
 */
#include "tools/levelgen/CrowdLevel.h"

#include <cmath>
#include <string>

#include "tools/levelgen/LevelTemplate.h"

namespace Brisklet::LevelGen {

namespace {

constexpr const char* ZombieKinds[] = {"ZombieBasic", "ZombieBaseball", "ZombieFootball",
                                       "ZombieBoss", "ZombieBomber"};
// Pairs of obstacles across the street, with the crowd's rows kept clear of them.
constexpr float ObstacleRows[] = {20, 32, 44};
// The comparison is strict, so a row exactly 2 away stays. With rows at 12, 14, 16 and so on, only
// those at 20, 32 and 44 are left out.
constexpr float ObstacleClearance = 2.0f;
constexpr int CrowdColumns = 11;
constexpr float ColumnSpacing = 1.1f, RowSpacing = 2.0f, FirstRow = 12;

bool NearObstacleRow(float z) {
    for (float row : ObstacleRows)
        if (std::abs(z - row) < ObstacleClearance) return true;
    return false;
}

}  // namespace

LevelPlan CrowdPlan() {
    LevelPlan plan;
    plan.Blocks.push_back({"Prefabs/Blocks/Ground", "Ground", {0, 0, 25}, 0});
    for (int i = 0; i < 6; ++i) {
        const float z = -2 + 12.0f * static_cast<float>(i);
        plan.Blocks.push_back(
            {"Prefabs/Blocks/Rooftop", "BuildingLeft" + std::to_string(i + 1), {-13, 0, z}, 0});
        plan.Blocks.push_back(
            {"Prefabs/Blocks/Rooftop", "BuildingRight" + std::to_string(i + 1), {13, 0, z}, 0});
    }
    int index = 0;
    for (float z : ObstacleRows) {
        plan.Obstacles.push_back(
            {"Prefabs/Blocks/CarWreck", "CarWreck" + std::to_string(++index), {-3, 0, z}, 10});
        plan.Obstacles.push_back(
            {"Prefabs/Blocks/Crate", "Crate" + std::to_string(index), {3.5f, 0, z}, 40});
    }
    for (int i = 0; i < CrowdHostageCount; ++i)
        plan.Hostages.push_back(
            {"Prefabs/Hostage",
             "Hostage" + std::to_string(i + 1),
             {-4.4f + 2.2f * static_cast<float>(i % 5), 0, 1.5f * static_cast<float>(i / 5)},
             180});
    // Ends on the number of zombies, not on a distance. A skipped row adds none but still moves z
    // on, so the loop gets past the obstacles.
    for (float z = FirstRow; static_cast<int>(plan.Zombies.size()) < CrowdZombieCount;
         z += RowSpacing) {
        if (NearObstacleRow(z)) continue;
        for (int column = 0;
             column < CrowdColumns && static_cast<int>(plan.Zombies.size()) < CrowdZombieCount;
             ++column) {
            // The number placed so far picks the kind, cycling through all five, and gives the
            // name: n = 5 is a ZombieBasic called Zombie6.
            const int n = static_cast<int>(plan.Zombies.size());
            // Every other row shifted by half a column, so the crowd is not a grid.
            const float x = -5.5f + ColumnSpacing * static_cast<float>(column) +
                            (static_cast<int>(z) % 4 == 0 ? 0.0f : ColumnSpacing / 2);
            plan.Zombies.push_back({std::string("Prefabs/Zombies/") + ZombieKinds[n % 5],
                                    "Zombie" + std::to_string(n + 1),
                                    {x, 0, z},
                                    180});
        }
    }
    plan.ZombieDestination = {0, 0, -8};
    return plan;
}

nlohmann::ordered_json CrowdLevelTemplate() {
    nlohmann::ordered_json level = LevelTemplate(CrowdPlan());
    level["name"] = "Crowd";
    return level;
}

}  // namespace Brisklet::LevelGen
