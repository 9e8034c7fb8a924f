/*
 * Filters a contact by the other collider's layer, kills its zombie if still alive, then makes the
 * physics world ignore this one pair of colliders. The pair is ignored for a dead zombie too,
 * while its other colliders are handled at their own contacts.
 */
#include "game/world/props/VehicleContact.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/world/Zombie.h"
#include "game/world/props/PropSupport.h"

namespace Props {

void OnVehicleContact(const Engine::Collision& collision, const Engine::Collider* own) {
    Engine::Collider* other = collision.Other.Get();
    if (!other || LayerOf(other->GetObject()) != Brisklet::Layer::Zombie) return;
    Zombie* zombie = other->GetObject().GetComponentInParent<Zombie>();
    if (zombie && zombie->IsAlive()) zombie->ImpactDamage(0, 0, Engine::Vec3(0));
    if (!own) own = collision.Self.Get();
    if (own) Engine::PhysicsWorld::Of(other->GetApp()).IgnoreCollision(*own, *other);
}

}  // namespace Props
