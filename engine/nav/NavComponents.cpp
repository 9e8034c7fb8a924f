/*
 * Ties the component classes to their authored names, one templated Register call for each class.
 */
#include "engine/nav/NavComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"

namespace Engine {

void RegisterNavigationComponents(ComponentRegistry& registry) {
    registry.Register<NavSurface>("NavSurface");
    registry.Register<NavAgent>("NavAgent");
}

}  // namespace Engine
