#include "game/GameComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "game/core/GameManager.h"
#include "game/levels/Level.h"
#include "game/modes/BunkerLevel.h"
#include "game/modes/CarLevel.h"
#include "game/player/Gun.h"
#include "game/player/PlayerController.h"
#include "game/world/CharacterAnimation.h"
#include "game/world/EscapeOnZombieCloseBehaviour.h"
#include "game/world/GroundContacts.h"
#include "game/world/Healthbar.h"
#include "game/world/Hostage.h"
#include "game/world/Zombie.h"
#include "game/world/ZombieLimb.h"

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
    registry.Register<ZombieLimb>("ZombieLimb");
    registry.Register<EscapeOnZombieCloseBehaviour>("EscapeOnZombieCloseBehaviour");
    registry.Register<GroundTrigger>("GroundTrigger");
    registry.Register<Healthbar>("Healthbar");
    registry.Register<CharacterAnimation>("CharacterAnimation");
}

}  // namespace Brisklet
