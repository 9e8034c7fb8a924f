#pragma once
// Draws one of the built-in primitive meshes in a material from the materials
// table. Disabling the component hides the mesh; assigning Material swaps it
// (skins, the rack's see-through guns).
//
// Primitive sizes, before the object's scale: Box 1 x 1 x 1, Sphere 1 across,
// Capsule and Cylinder 1 across and 2 high along +Y, Plane 10 x 10 on the XZ
// plane facing +Y.

#include <string>

#include "engine/core/Component.h"

namespace Engine {

template <class T>
class ComponentType;
class Object;

enum class MeshKind { Box, Sphere, Capsule, Cylinder, Plane };

class MeshRenderer final : public Component {
public:
    MeshKind Mesh = MeshKind::Box;
    std::string Material = "Default";
    bool CastShadows = true;

    static void Describe(ComponentType<MeshRenderer>& type);
};

// Gives every renderer at or below root the material, inactive ones included.
void SetMaterialInChildren(const Object& root, const std::string& material);

}  // namespace Engine
