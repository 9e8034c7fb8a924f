#include "tools/levelgen/StrikeLevel.h"

#include <string>

#include "tools/levelgen/Layout.h"

namespace Brisklet::LevelGen {

namespace {

// The pack: rows across the street, characters 1.3 m apart.
constexpr int PackColumns = 4;
constexpr int PackRows = 3;
constexpr float PackSpacing = 1.3f;
constexpr float PackFrontZ = 17;

}  // namespace

LevelPlan DesignStrikeLevel(int number) {
    const Layout layout = MakeLayout(LayoutKind::Street);
    LevelPlan plan;
    plan.Number = number;
    plan.ArmRotation = layout.ArmRotation;
    plan.Blocks = layout.Blocks;
    plan.ZombieDestination = layout.ZombieDestination;
    // Where the start aim shows them, and the ground either side, on every screen.
    plan.Hostages = {{"Prefabs/Hostage", "Hostage1", {-1.2f, 0, 2}, 180},
                     {"Prefabs/Hostage", "Hostage2", {1.2f, 0, 2.5f}, 180}};
    int index = 0;
    for (int row = 0; row < PackRows; ++row)
        for (int column = 0; column < PackColumns; ++column) {
            const float x = (static_cast<float>(column) - (PackColumns - 1) / 2.0f) * PackSpacing;
            const float z = PackFrontZ + static_cast<float>(row) * PackSpacing;
            // Footballers in the front row take the most bullets.
            const char* kind =
                row == 0 ? "Prefabs/Zombies/ZombieFootball" : "Prefabs/Zombies/ZombieBasic";
            plan.Zombies.push_back({kind, "Zombie" + std::to_string(++index), {x, 0, z}, 180});
        }
    return plan;
}

}  // namespace Brisklet::LevelGen
