/*
 * Keeps one level's running totals by bare addition and subtraction; nothing here stops the
 * hostage count from going below zero.
 */
#include "game/levels/LevelStats.h"

namespace Brisklet {

void LevelStats::IncrementZombieKill(ZombieType zombie) {
    ZombieKillCounts[zombie] += 1;
}

void LevelStats::IncrementHeadshot() {
    HeadshotCount += 1;
}

void LevelStats::DecrementHostageSurvive() {
    HostageSurviveCount -= 1;
}

void LevelStats::AddGunDuration(GunType gunType, float duration) {
    GunDurations[gunType] += duration;
}

}  // namespace Brisklet
