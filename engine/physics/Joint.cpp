/*
 * Adds a joint to the app's physics world when it is enabled and removes it when disabled.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void Joint::OnEnable() {
    PhysicsWorld::Of(GetApp()).Add(*this);
}

void Joint::OnDisable() {
    PhysicsWorld::Of(GetApp()).Remove(*this);
}

}  // namespace Engine
