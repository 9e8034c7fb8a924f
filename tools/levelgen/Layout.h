#pragma once
// The kinds of generated level and where things may stand in each. All
// positions are in the world frame of the game scene: the player stands on the
// firing position at PlayerPosition and looks along +Z; the ground is at y = 0
// (or lower, below a taller firing position).

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/levels/ArmRotation.h"
#include "tools/levelgen/LevelPlan.h"

namespace Brisklet::LevelGen {

inline constexpr Engine::Vec3 PlayerPosition{0, 6, -12};
// How far the far roof of a bridged row stands back from the middle one: a
// little more than a plank's length, so that a dropped plank falls through.
inline constexpr float PlankLength = 3;
inline constexpr float BridgeGapWidth = PlankLength + 0.1f;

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
    Plaza,         // an open square far below a tall firing tower, parked cars around it
    Construction,  // concrete decks below the player, bridged by planks, loads hanging over them
    Harbour,       // a pier running out into the sea below the player
};

// The props that react to shots. The last ones need a place of their own to
// make sense: the cars of the plaza, the hanging loads and the clutter of a
// building site.
enum class PropKind {
    Barrel,
    Crate,
    OilStain,
    Barricade,
    Plank,
    MoneyBubble,
    PushableProp,
    ParkedCar,
    FuelCar,
    HangingLoad,
    SlungPipes,
    Extinguisher,
    Mannequin,
    OilDrum,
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
    std::vector<PropKind> SceneProps;  // of the kinds only some places hold
    std::optional<SkyLook> Sky;
};

Layout MakeLayout(LayoutKind kind);

}  // namespace Brisklet::LevelGen
