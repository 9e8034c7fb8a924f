#pragma once
// The navigation components, registered under their authored names.

namespace Engine {

class ComponentRegistry;

// "NavSurface" and "NavAgent".
void RegisterNavigationComponents(ComponentRegistry& registry);

}  // namespace Engine
