/*
 * Copies vectors, rotations and poses component by component, with no change of axes or units;
 * scale has no place in a Bullet transform.
 */
#pragma once
// Conversions between our math types and Bullet's.

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    // Our Quat takes w first, Bullet takes it last.
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace Engine
