#pragma once
// What happened in one level instance: kills by zombie kind, headshots, hostages
// still alive and time spent with each gun. The level fills it while it runs; the
// level-passed screens pay and show it.

#include <cstdint>

#include "game/core/InsertionOrderedMap.h"
#include "game/player/GunType.h"
#include "game/world/ZombieType.h"

namespace Brisklet {

struct LevelStats {
    // A kind gets its entry with its first kill; entries keep that order.
    InsertionOrderedMap<ZombieType, int32_t> ZombieKillCounts;
    // Seconds per gun, in the order the guns were first played.
    InsertionOrderedMap<GunType, float> GunDurations;
    // Set by the level to its number of hostages.
    int32_t HostageSurviveCount = 0;
    int32_t HeadshotCount = 0;

    void IncrementZombieKill(ZombieType zombie);
    void IncrementHeadshot();
    void DecrementHostageSurvive();
    void AddGunDuration(GunType gunType, float duration);
};

}  // namespace Brisklet
