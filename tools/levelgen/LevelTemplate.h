#pragma once
// The template of a planned level, laid out as a designer would write it: the
// "Level" component on the root, then the blocks, the zombies' destination and
// one group each of obstacles, hostages, zombies and props.

#include <nlohmann/json.hpp>

#include "tools/levelgen/LevelPlan.h"

namespace Brisklet::LevelGen {

// The object that the level's ZombieDestinationPoint names.
inline constexpr const char* ZombieDestinationName = "ZombieDestination";
// The object the hostages' escape behaviour names.
inline constexpr const char* EscapePointName = "EscapePoint";
// How many looks the hostage prefab dresses its copies in (its HostageLook).
inline constexpr int HostageLooks = 4;

nlohmann::ordered_json LevelTemplate(const LevelPlan& plan);

}  // namespace Brisklet::LevelGen
