#pragma once
// What the world's characters ask of the game flow: whether play is on, the
// running level and the object loose pieces and bodies are moved under.

namespace Engine {
class Object;
}  // namespace Engine

namespace Brisklet {
class Level;
}  // namespace Brisklet

namespace World {

bool IsPlaying();
Brisklet::Level* CurrentLevel();
// nullptr without a level: the piece becomes a root of its own.
Engine::Object* LevelRoot();

}  // namespace World
