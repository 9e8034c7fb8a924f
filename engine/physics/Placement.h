#pragma once
// Where an object is in the world: position, rotation and the length of each
// scaled local axis (shear from rotated non-uniform parents is ignored).

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Engine {

struct Placement {
    Vec3 Position{0};
    Quat Rotation = IdentityRotation;
    Vec3 Scale{1};

    Vec3 ToWorld(Vec3 local) const { return Position + Rotation * local; }
    Vec3 ToLocal(Vec3 world) const { return glm::inverse(Rotation) * (world - Position); }
};

inline Placement PlacementOf(const Transform::WorldFrame& world) {
    return {
        world.Position,
        world.Rotation,
        {glm::length(world.Linear[0]), glm::length(world.Linear[1]), glm::length(world.Linear[2])}};
}

inline Placement WorldPlacement(const Transform& transform) {
    return PlacementOf(transform.World());
}

}  // namespace Engine
