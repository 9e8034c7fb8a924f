#pragma once
// The three kinds of generated level and where things may stand in each. All
// positions are in the world frame of the game scene: the player stands on the
// firing position at PlayerPosition and looks along +Z; the street is at y = 0.

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/levels/ArmRotation.h"
#include "tools/levelgen/LevelPlan.h"

namespace Brisklet::LevelGen {

inline constexpr Engine::Vec3 PlayerPosition{0, 6, -12};

// An axis-aligned patch of walkable ground at height Y, kept clear of walls by
// more than the navigation surface's agent radius.
struct Area {
    float MinX = 0, MaxX = 0, MinZ = 0, MaxZ = 0, Y = 0;
};

enum class ObstacleKind { Crate, Barrier, CarWreck };

enum class LayoutKind {
    Street,    // targets in the street below the player
    Alley,     // zombies come out of an alley onto a square below the player
    Rooftops,  // targets on the roofs in front of the player, at the player's height
};

struct Layout {
    Brisklet::ArmRotation ArmRotation = Brisklet::ArmRotation::TopDown;
    std::vector<Placement> Blocks;
    Area HostageArea;
    Area ZombieArea;
    Area ObstacleArea;
    std::vector<ObstacleKind> ObstacleKinds;  // those that suit the place
    Engine::Vec3 ZombieDestination{0};
    // Where hostages on the ground may run to, behind them; none on the roofs.
    std::optional<Engine::Vec3> EscapePoint;
};

Layout MakeLayout(LayoutKind kind);

}  // namespace Brisklet::LevelGen
