#pragma once
// Dresses a designed level with the props that react to shots: barrels beside
// groups of zombies with their blast over the walks, crates and pushable props
// along the sides of the way, oil stains across the zombies' path, money bubbles
// in the line of fire, barricades across part of a road before the zombies, a
// bridge of planks over a gap, and in the places that hold them parked cars and
// fuel cars by the sides, loads and pipes hanging over the walks, extinguishers
// and mannequins. More of them, of more kinds, as the level number rises; none
// that can hurt a hostage or crowd the player, and no hostage in the line of fire
// to any prop in the air.

#include <optional>
#include <span>
#include <string>

#include "engine/core/Random.h"
#include "tools/levelgen/FreeGround.h"
#include "tools/levelgen/Layout.h"
#include "tools/levelgen/LevelPlan.h"

namespace Brisklet::LevelGen {

struct PropRule {
    PropKind Kind;
    const char* Name;  // of the prefab under Prefabs/Props, and of the placed copies
    int FromLevel;     // the first level that may have one
    float Radius;      // half the footprint's diagonal
    // No copy stands nearer than these to a hostage or to the player.
    float HostageDistance;
    float PlayerDistance;
};

std::span<const PropRule> PropRules();
const PropRule& RuleOf(PropKind kind);
// The kind a placed template is a copy of; none for anything but a prop.
std::optional<PropKind> PropKindOf(const std::string& templatePath);

// Levels before this one have no props; up to the next, one.
inline constexpr int PropsFromLevel = 3;
inline constexpr int SeveralPropsFromLevel = 7;
inline constexpr int MostProps = 8;
// Rows of roofs from this level on may have a bridge; the building site's decks
// have theirs from its first level on.
inline constexpr int BridgeFromLevel = 16;
inline constexpr int BridgedDecksFromLevel = 9;

// Adds the props to plan.Props, around the characters and obstacles already in
// the plan and on `ground`. A prop with no room left is left out.
void PlaceProps(const Layout& layout, FreeGround& ground, Engine::Random& random, LevelPlan& plan);

}  // namespace Brisklet::LevelGen
