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

}  // namespace Brisklet
