/*
 * Gives world code short ways to ask about play and the current level, answering false or nullptr
 * while there is no game manager or level.
 */
#include "game/world/WorldLinks.h"

#include "game/core/GameManager.h"
#include "game/levels/Level.h"

namespace World {

bool IsPlaying() {
    const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    return game && game->GameState() == Brisklet::GameState::Playing;
}

Brisklet::Level* CurrentLevel() {
    const Brisklet::GameManager* game = Brisklet::GameManager::Instance();
    return game ? game->CurrentLevel.Get() : nullptr;
}

Engine::Object* LevelRoot() {
    Brisklet::Level* level = CurrentLevel();
    // The level may be null between levels, so callers must test the result.
    return level ? &level->GetObject() : nullptr;
}

}  // namespace World
