#pragma once
// The components the engine's modules provide, registered under their authored
// names. This sits above the modules so that content, which they stand on, knows
// only templates and the registry.

#include "engine/content/ComponentRegistry.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Engine
