/*
 * Lets authored content name SceneLoader as a component.
 */
#include "engine/content/EngineComponents.h"

#include "engine/content/SceneLoader.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    // Registering twice in one registry throws std::invalid_argument.
    registry.Register<SceneLoader>("SceneLoader");
}

}  // namespace Engine
