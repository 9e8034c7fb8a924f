#pragma once
// A bullet-reactive prop that moves its own rigid body, found on its object
// when it is created (none: the pushes are skipped).

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/world/props/BulletCollisionAction.h"

class BodyBulletCollisionAction : public BulletCollisionAction {
protected:
    void OnCreate() override { m_Body = GetObject().GetComponent<Engine::Rigidbody>(); }
    Engine::Rigidbody* Body() const { return m_Body.Get(); }

private:
    Engine::Handle<Engine::Rigidbody> m_Body;
};
