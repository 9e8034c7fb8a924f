/*
 * Fills one registry with the scene loader and then the components of each engine module, by
 * passing it to one function per module; the start-up benchmark does this before it installs
 * content that uses the registry.
 */
#include "engine/EngineComponents.h"

#include "engine/camera/PresentationComponents.h"
#include "engine/content/SceneLoader.h"
#include "engine/mesh/MeshComponents.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<SceneLoader>("SceneLoader");
    RegisterPresentationComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterNavigationComponents(registry);
    RegisterMeshComponents(registry);
    RegisterUiComponents(registry);
    RegisterRenderComponents(registry);
}

}  // namespace Engine
