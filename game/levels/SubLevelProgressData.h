#pragma once
// The eleven-node window of the level-progress bar around the level being
// played: node 0 is the window's start cap, nodes 1 to 9 its pins, node 10 its
// end cap, and CurrentIndex the node of the level being played.

#include <array>
#include <cstdint>

namespace Brisklet {

// What a node of the bar brings; a higher value wins where two fall together.
enum class LevelProgressType : int32_t {
    None = 0,
    GiftBox = 1,
    CarLevel = 2,
    ZombieBaseball = 3,
    ZombieFootball = 4,
    ZombieBoss = 5,
    GunSniper = 6,
    GunM4 = 7,
    GunMinigun = 8,
    GunRocketLauncher = 9,
    GunAirStrike = 10,
    GunShotgun = 11,
};

struct SubLevelProgressData {
    std::array<LevelProgressType, 11> Levels{};
    int32_t CurrentIndex = 1;  // 1 to 10

    // The window of level number levelNo, without marks: windows run over
    // blocks of ten levels, so level 10 is node 10 and level 11 node 1.
    static SubLevelProgressData Unmarked(int32_t levelNo) {
        SubLevelProgressData data;
        const int32_t node = levelNo % 10;
        data.CurrentIndex = node == 0 ? 10 : node;
        return data;
    }
};

}  // namespace Brisklet
