#pragma once
// Bullet shapes for collider geometry, centred on the geometry's Center.

#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/bullet/Entries.h"

namespace Engine {

BuiltShape BuildShape(const ColliderGeometry& geometry);

}  // namespace Engine
