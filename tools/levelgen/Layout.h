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
// How far the far roof of a bridged row stands back from the middle one.
inline constexpr float BridgeGapWidth = 1.6f;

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
    // The roofs with a gap before the far one, crossed by a bridge of planks that
    // drop when shot.
    BridgedRooftops,
};

// A gap in the walkable top, running across the way (along x), that a row of
// planks bridges; nothing stands on it but the planks.
struct Gap {
    Area Span;                             // MinZ to MaxZ is the width of the gap
    float BridgeMinX = 0, BridgeMaxX = 0;  // the part the planks cover
};

struct Layout {
    Brisklet::ArmRotation ArmRotation = Brisklet::ArmRotation::TopDown;
    std::vector<Placement> Blocks;
    Area HostageArea;
    Area ZombieArea;
    Area ObstacleArea;
    std::vector<ObstacleKind> ObstacleKinds;  // those that suit the place
    // Strips along the sides of the way, out of the walkers' path: sidewalks,
    // the foot of the alley's walls, the edges of the roofs.
    std::vector<Area> Sides;
    // A road wide enough for a barricade across part of it.
    bool HasRoad = false;
    std::optional<Gap> BridgeGap;
    Engine::Vec3 ZombieDestination{0};
    // Where hostages on the ground may run to, behind them; none on the roofs.
    std::optional<Engine::Vec3> EscapePoint;
};

Layout MakeLayout(LayoutKind kind);

}  // namespace Brisklet::LevelGen
