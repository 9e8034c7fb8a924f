#pragma once
// The bunker mode's controller; its trucks, intro and scope build on this. The
// player's bunker reload uses its gun model, figure and cameras.

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/levels/LevelExtension.h"

class Gun;

namespace Engine {
class VirtualCamera;
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class BunkerLevel : public LevelExtension {
public:
    // A figure hidden when the first animated reload starts.
    Engine::Handle<Engine::Object> Man;
    Engine::Handle<Engine::VirtualCamera> ScopeCam;
    Engine::Handle<Engine::VirtualCamera> ReloadCam;
    // The bunker gun model whose reload animation the reload plays.
    Engine::Handle<::Gun> Gun;

    static void Describe(Engine::ComponentType<BunkerLevel>& type);
};

}  // namespace Brisklet
