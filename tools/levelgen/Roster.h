#pragma once
// Who appears in a generated level: the difficulty curve. More zombies as the
// level number rises, new kinds introduced one at a time, a boss every tenth level.

#include <vector>

#include "engine/core/Random.h"
#include "game/world/ZombieType.h"

namespace Brisklet::LevelGen {

// The first level of each kind; it brings at least one of them.
inline constexpr int BaseballFromLevel = 4;
inline constexpr int FootballFromLevel = 8;
inline constexpr int BomberFromLevel = 15;
// Every level whose number is a multiple of this has one boss.
inline constexpr int BossInterval = 10;

struct Roster {
    int HostageCount = 1;
    // The boss and a newly introduced kind come first.
    std::vector<ZombieType> Zombies;
};

Roster RosterFor(int number, Engine::Random& random);

}  // namespace Brisklet::LevelGen
