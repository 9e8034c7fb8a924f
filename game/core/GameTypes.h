#pragma once
// Enumerations of the game flow shared by every subsystem.

#include <cstdint>
#include <string_view>

namespace Brisklet {

// No catalogue holds more levels, nor a template set more templates; remote
// level orders are cut to it. Far above any real game, low enough that a list
// of every level number is small.
inline constexpr int32_t MaxLevelNumber = 100000;

enum class GameState : int32_t {
    MainMenu = 0,
    Loading = 1,
    Playing = 2,
    LevelPassed = 3,
    GameOver = 4
};

enum class GameOverReason : int32_t {
    HostageDead = 0,
    OutOfBullet = 1,
    CarExploded = 2,
    ZombiesReachedShelter = 3,
};

// What a rewarded video is watched for.
enum class RewardReason : int32_t {
    None = 0,
    SkipLevel = 1,
    CoinReward3x = 2,
    GiftReward = 3,
    WatchAndGetCoin = 4,
    ContinueLevel = 5,
    SpinReward = 6,
};

// Physics layers the game assigns and tests; 3 to 7 and 24 are free (1 is the
// characters' feet sensors).
enum class Layer : int32_t {
    Default = 0,
    // Loose limbs and armour: they lie on the level but meet no character and no
    // other debris, so that a pile of the dead settles and sleeps.
    Debris = 2,
    Ground = 8,
    Obstacle = 9,
    Destructible = 10,
    Hostage = 11,
    Zombie = 12,
    Explosive = 13,
    BulletAction = 14,
    OilStain = 15,
    Chest = 16,
    NonNavMesh = 17,
    GunUnlock = 18,
    Car = 19,
    RoadBarricade = 20,
    MoneyBubble = 21,
    Truck = 22,
    TruckBrokenWheel = 23,
    LightZombie = 25,
    TruckBox = 26,
    GhostTruck = 27,
};

// Windowed screen sizes a developer can switch between.
enum class ResolutionPreset : int32_t {
    None = 0,
    SS_621x1104 = 1,
    SS_621x1344 = 2,
    SS_1024x1366 = 3,
    P_1200x1600 = 4,
    P_1080x1920 = 5,
    P_886x1920 = 6,
    V_768x1024 = 7,
    V_1280x1600 = 8,
};

std::string_view ToString(GameState state);
std::string_view ToString(GameOverReason reason);
std::string_view ToString(RewardReason reason);
// Unassigned layer numbers read "Unassigned".
std::string_view ToString(Layer layer);

}  // namespace Brisklet
