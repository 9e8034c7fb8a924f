/*
 * Holds the plank up by keeping its body kinematic and lets it fall by clearing that. The same
 * setting records whether it still hangs, so no separate flag is kept.
 */
#include "game/world/props/BridgeRoadBulletCollision.h"

#include "game/world/props/PropSupport.h"

void BridgeRoadBulletCollision::Describe(Engine::ComponentType<BridgeRoadBulletCollision>& type) {
    type.Field("BulletCountToTrigger", &BridgeRoadBulletCollision::BulletCountToTrigger);
}

void BridgeRoadBulletCollision::OnCreate() {
    // The base finds the body, so it must run before the plank can be fixed in place.
    BodyBulletCollisionAction::OnCreate();
    if (Engine::Rigidbody* body = Body()) body->Kinematic = true;
}

void BridgeRoadBulletCollision::BulletCollision(const Engine::RaycastHit& /*hit*/,
                                                const BulletProperties& /*bullet*/) {
    // With the default of 3, the third bullet drops it; later ones reach Drop too and are turned
    // away there.
    if (++_bulletCount >= BulletCountToTrigger) Drop();
}

void BridgeRoadBulletCollision::ExplosiveBulletCollision(
    Engine::Vec3 /*hitPoint*/, const ExplosiveBulletProperties& /*bullet*/) {
    Drop();
}

void BridgeRoadBulletCollision::Drop() {
    Engine::Rigidbody* body = Body();
    if (!body || !body->Kinematic) return;
    body->Kinematic = false;
    Props::TraceProp(*this, "PlankDropped");
}
