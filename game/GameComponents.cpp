#include "game/GameComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/modes/BunkerLevel.h"
#include "game/modes/CarLevel.h"
#include "game/player/Gun.h"
#include "game/player/PlayerController.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"

namespace Brisklet {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
    registry.Register<GameManager>("GameManager");
    registry.Register<Level>("Level");
    registry.Register<CarLevel>("CarLevel");
    registry.Register<BunkerLevel>("BunkerLevel");
    registry.Register<PlayerController>("PlayerController");
    registry.Register<Gun>("Gun");
    registry.Register<Zombie>("Zombie");
    registry.Register<Hostage>("Hostage");
}

}  // namespace Brisklet
