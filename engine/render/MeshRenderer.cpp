/*
 * Exposes a mesh component's shape, material name and shadow flag to the registry as named fields,
 * and swaps the material across a whole object subtree.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/ComponentRegistry.h"

namespace Engine {

void MeshRenderer::Describe(ComponentType<MeshRenderer>& type) {
    type.EnumField("Mesh", &MeshRenderer::Mesh,
                   {{"Box", MeshKind::Box},
                    {"Sphere", MeshKind::Sphere},
                    {"Capsule", MeshKind::Capsule},
                    {"Cylinder", MeshKind::Cylinder},
                    {"Plane", MeshKind::Plane}})
        .Field("Material", &MeshRenderer::Material)
        .Field("CastShadows", &MeshRenderer::CastShadows);
}

void SetMaterialInChildren(const Object& root, const std::string& material) {
    // Passing true makes the search take in inactive objects too, so parts that are hidden now
    // show the new material once they reappear.
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true))
        renderer->Material = material;
}

}  // namespace Engine
