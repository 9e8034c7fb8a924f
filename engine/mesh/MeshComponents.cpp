/*
 * Ties the DeformableMesh type to its authored name in the registry the caller passes.
 */
#include "engine/mesh/MeshComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/mesh/DeformableMesh.h"

namespace Engine {

void RegisterMeshComponents(ComponentRegistry& registry) {
    registry.Register<DeformableMesh>("DeformableMesh");
}

}  // namespace Engine
