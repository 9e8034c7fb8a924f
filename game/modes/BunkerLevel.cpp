/*
 * Registers the bunker controller's figure, cameras and gun model with the component type, each
 * under the name of its field.
 */
#include "game/modes/BunkerLevel.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/ComponentRegistry.h"
#include "game/player/Gun.h"

namespace Brisklet {

void BunkerLevel::Describe(Engine::ComponentType<BunkerLevel>& type) {
    type.Field("Man", &BunkerLevel::Man)
        .Field("ScopeCam", &BunkerLevel::ScopeCam)
        .Field("ReloadCam", &BunkerLevel::ReloadCam)
        .Field("Gun", &BunkerLevel::Gun);
}

}  // namespace Brisklet
