#pragma once
// Snapshots of a projectile handed to the props it reaches: what a prop may
// read of the bullet, rocket or bomb that struck it, taken when it struck.

#include "engine/core/Math.h"

// An ordinary bullet: the way it was flying (unit length).
class BulletProperties {
public:
    explicit BulletProperties(Engine::Vec3 direction) : m_Direction(direction) {}
    Engine::Vec3 Direction() const { return m_Direction; }

private:
    Engine::Vec3 m_Direction;
};

// A rocket or an air-strike bomb: the push of its blast and the way it was flying.
class ExplosiveBulletProperties {
public:
    ExplosiveBulletProperties(float force, Engine::Vec3 direction)
        : m_Force(force), m_Direction(direction) {}
    float Force() const { return m_Force; }
    Engine::Vec3 Direction() const { return m_Direction; }

private:
    float m_Force;
    Engine::Vec3 m_Direction;
};
