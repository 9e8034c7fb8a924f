#pragma once
// The game's sound as a whole: the player's settings (the sound switch and the
// music volume) given to the engine's audio at start, and the music that goes
// with the game state: MenuMusic on the menus and the screens between levels,
// PlayMusic while a level loads and plays, held down while an ad covers the game.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
template <class T>
class ComponentType;
}

namespace Brisklet {

enum class GameState : int32_t;

class GameSound : public Engine::Component {
public:
    std::string MenuMusic;
    std::string PlayMusic;

    static void Describe(Engine::ComponentType<GameSound>& type);

    // The stored settings, as the engine's audio should play them.
    static void ApplySettings(Engine::App& app);

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GameState state);

    Engine::Subscription m_GameState;
};

}  // namespace Brisklet
