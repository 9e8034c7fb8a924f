#pragma once
// The components the engine itself provides, registered under their authored names.

#include "engine/content/ComponentRegistry.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Engine
