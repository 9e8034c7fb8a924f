/*
 * Gives the game's enumerators fixed text names through one overload per enumeration. The
 * functions share no state and do not depend on one another. Each returns a view of a string
 * literal, so the result stays valid for the whole run and can be kept without copying. The
 * switches have no default case, which lets a compiler warn when a new enumerator has no name
 * here.
 */
#include "game/core/GameTypes.h"

namespace Brisklet {

std::string_view ToString(GameState state) {
    switch (state) {
        case GameState::MainMenu:
            return "MainMenu";
        case GameState::Loading:
            return "Loading";
        case GameState::Playing:
            return "Playing";
        case GameState::LevelPassed:
            return "LevelPassed";
        case GameState::GameOver:
            return "GameOver";
    }
    // Reached only by a number outside the enumeration, such as 5 cast to GameState.
    return "Unknown";
}

std::string_view ToString(GameOverReason reason) {
    switch (reason) {
        case GameOverReason::HostageDead:
            return "HostageDead";
        case GameOverReason::OutOfBullet:
            return "OutOfBullet";
        case GameOverReason::CarExploded:
            return "CarExploded";
        case GameOverReason::ZombiesReachedShelter:
            return "ZombiesReachedShelter";
    }
    return "Unknown";
}

// None is a named value of its own and reads "None"; "Unknown" is left for numbers without an
// enumerator.
std::string_view ToString(RewardReason reason) {
    switch (reason) {
        case RewardReason::None:
            return "None";
        case RewardReason::SkipLevel:
            return "SkipLevel";
        case RewardReason::CoinReward3x:
            return "CoinReward3x";
        case RewardReason::GiftReward:
            return "GiftReward";
        case RewardReason::WatchAndGetCoin:
            return "WatchAndGetCoin";
        case RewardReason::ContinueLevel:
            return "ContinueLevel";
        case RewardReason::SpinReward:
            return "SpinReward";
    }
    return "Unknown";
}

// Layer numbers have gaps, so a valid physics layer may have no name: 24 falls through to the last
// return. So does 1, which is in use but has no enumerator.
std::string_view ToString(Layer layer) {
    switch (layer) {
        case Layer::Default:
            return "Default";
        case Layer::Debris:
            return "Debris";
        case Layer::Ground:
            return "Ground";
        case Layer::Obstacle:
            return "Obstacle";
        case Layer::Destructible:
            return "Destructible";
        case Layer::Hostage:
            return "Hostage";
        case Layer::Zombie:
            return "Zombie";
        case Layer::Explosive:
            return "Explosive";
        case Layer::BulletAction:
            return "BulletAction";
        case Layer::OilStain:
            return "OilStain";
        case Layer::Chest:
            return "Chest";
        case Layer::NonNavMesh:
            return "NonNavMesh";
        case Layer::GunUnlock:
            return "GunUnlock";
        case Layer::Car:
            return "Car";
        case Layer::RoadBarricade:
            return "RoadBarricade";
        case Layer::MoneyBubble:
            return "MoneyBubble";
        case Layer::Truck:
            return "Truck";
        case Layer::TruckBrokenWheel:
            return "TruckBrokenWheel";
        case Layer::LightZombie:
            return "LightZombie";
        case Layer::TruckBox:
            return "TruckBox";
        case Layer::GhostTruck:
            return "GhostTruck";
    }
    return "Unassigned";
}

}  // namespace Brisklet
