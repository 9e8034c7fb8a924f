#pragma once
// What physics notifications and queries report. The colliders and bodies are
// handles: one kept past the destruction flush reads as none, never dangles.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {

class Collider;
class Rigidbody;

// Given to OnCollisionEnter of the components on both objects that touched.
struct Collision {
    // The receiver's collider and the one it touched.
    Handle<Collider> Self;
    Handle<Collider> Other;
    Handle<Rigidbody> OtherBody;  // none when Other is static
    // World contact point, metres; unit normal pointing from Other towards Self.
    Vec3 Point{0};
    Vec3 Normal{0};
    // Self's velocity minus Other's at the contact point as they met, m/s.
    Vec3 RelativeVelocity{0};
};

struct RaycastHit {
    Vec3 Point{0};       // world, metres
    Vec3 Normal{0};      // unit, out of the surface that was hit
    float Distance = 0;  // along the cast direction from its origin, metres
    Handle<Collider> HitCollider;
};

}  // namespace Engine
