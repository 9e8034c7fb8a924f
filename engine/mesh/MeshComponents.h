#pragma once
// The mesh components, registered under their authored names.

namespace Engine {

class ComponentRegistry;

// "DeformableMesh".
void RegisterMeshComponents(ComponentRegistry& registry);

}  // namespace Engine
