#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet/Simulation.h"

namespace Engine {

namespace {

// A trigger or a dynamic body that is awake or asleep, not frozen: a pair of
// objects neither of which is one has nothing to do (a static collider and a
// kinematic body, or two frozen bodies), but for a kinematic body and a frozen
// one, which it wakes by walking into it (PhysicsSimulation::WakeStruck).
bool Involved(const btCollisionObject& object) {
    return !object.hasContactResponse() || !object.isStaticOrKinematicObject();
}

bool Frozen(const btCollisionObject& object) {
    return object.getUserIndex() == BodyTag &&
           static_cast<const BodyEntry*>(object.getUserPointer())->Frozen;
}

bool PairInvolved(const btCollisionObject& a, const btCollisionObject& b) {
    if (Involved(a) || Involved(b)) return true;
    return (a.isKinematicObject() && Frozen(b)) || (b.isKinematicObject() && Frozen(a));
}

// Filters collider pairs inside compounds, where the broadphase sees only whole bodies.
// Shapes that carry no entry belong to queries.
bool ChildShapesMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    // Relies on compound child shapes carrying their ColliderEntry as user pointer; both entries
    // must belong to the same world.
    const auto* first = static_cast<const ColliderEntry*>(a->getUserPointer());
    const auto* second = static_cast<const ColliderEntry*>(b->getUserPointer());
    return !first || !second || first->World->PairAllowed(*first, *second);
}

// Bullet keeps one friction per object; a body's colliders each have their own.
bool MixMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                  const btCollisionObjectWrapper* b, int, int indexB) {
    const ColliderEntry* first = ColliderAt(a->getCollisionObject(), indexA);
    const ColliderEntry* second = ColliderAt(b->getCollisionObject(), indexB);
    if (first && second) {
        // Friction is the geometric mean, bounciness the larger: 0.4 and 0.9 give 0.6, while 0.2
        // and 0.5 give 0.5. Zero friction on either side makes the contact frictionless.
        point.m_combinedFriction = std::sqrt(first->Friction * second->Friction);
        point.m_combinedRestitution = std::max(first->Bounciness, second->Bounciness);
    }
    return true;
}

}  // namespace

// These are Bullet globals, shared by every world in the process; setting them again changes
// nothing.
void InstallPairCallbacks() {
    gContactAddedCallback = &MixMaterials;
    gCompoundChildShapePairCallback = &ChildShapesMayTouch;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
}

// The user index says which type the user pointer has, so the two must be set together. The child
// index matters only for bodies; a standalone collider ignores it. Callers must expect nullptr:
// for untagged objects, an index out of range such as -1, or a removed child.
ColliderEntry* ColliderAt(const btCollisionObject* object, int index) {
    if (!object) return nullptr;
    switch (object->getUserIndex()) {
        case ColliderTag:
            return static_cast<ColliderEntry*>(object->getUserPointer());
        case BodyTag: {
            const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
            if (index < 0 || static_cast<std::size_t>(index) >= body->Children.size())
                return nullptr;
            return body->Children[static_cast<std::size_t>(index)];
        }
        default:
            return nullptr;
    }
}

void PlaceWaitingLimbs(const btCollisionObject& object) {
    if (object.getUserIndex() != BodyTag) return;
    auto* body = static_cast<BodyEntry*>(object.getUserPointer());
    if (body->LimbsPending) body->World->PlaceLimbs(*body);
}

void CollidePair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                 const btDispatcherInfo& info) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // A pair made before one of its bodies froze stays until their bounds part.
    if (!PairInvolved(a, b)) return;
    if (dispatcher.needsCollision(&a, &b)) {
        PlaceWaitingLimbs(a);
        PlaceWaitingLimbs(b);
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool PhysicsSimulation::BroadphaseFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                                                  btBroadphaseProxy* proxy1) const {
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    if (!PairInvolved(*a, *b)) return false;
    const auto collider = [](const btCollisionObject* o) {
        return o->getUserIndex() == ColliderTag
                   ? static_cast<const ColliderEntry*>(o->getUserPointer())
                   : nullptr;
    };
    const auto body = [&](const btCollisionObject* o) -> const BodyEntry* {
        if (o->getUserIndex() == BodyTag) return static_cast<const BodyEntry*>(o->getUserPointer());
        const ColliderEntry* entry = collider(o);
        return entry ? entry->Body : nullptr;
    };
    const BodyEntry* bodyA = body(a);
    const BodyEntry* bodyB = body(b);
    if (bodyA && bodyA == bodyB) return false;
    const ColliderEntry* colliderA = collider(a);
    const ColliderEntry* colliderB = collider(b);
    if (colliderA && colliderB) return colliderA->World->PairAllowed(*colliderA, *colliderB);
    // A lone collider meets a body only if it may meet one of the body's
    // colliders: a character's feet trigger, say, and the bodies of a crowd.
    const auto meetsAChild = [](const ColliderEntry& single, const BodyEntry& compound) {
        return std::ranges::any_of(compound.Children, [&](const ColliderEntry* child) {
            return child && single.World->PairAllowed(single, *child);
        });
    };
    if (colliderA && !colliderB && bodyB) return meetsAChild(*colliderA, *bodyB);
    if (colliderB && !colliderA && bodyA) return meetsAChild(*colliderB, *bodyA);
    // Two bodies meet only if some pair of their colliders may, so that bodies
    // whose colliders all ignore each other cost nothing. A body without
    // colliders touches nothing.
    return std::ranges::any_of(bodyA->Children, [&](const ColliderEntry* child) {
        return child && meetsAChild(*child, *bodyB);
    });
}

// Gives the same answer whichever way round the pair comes. The cheap tests go first, as this runs
// for many pairs. Two colliders without a body are not taken for parts of one.
bool PhysicsSimulation::PairAllowed(const ColliderEntry& a, const ColliderEntry& b) const {
    if (&a == &b || (a.Body && a.Body == b.Body)) return false;
    if (!LayersCollide(a.Layer, b.Layer)) return false;
    // An ignored pair marks both its colliders, so one clear flag settles it without a lookup. A
    // flag left set costs only the search.
    return !a.MayIgnore || !b.MayIgnore || !m_Ignored.contains(MakePairKey(a.Id, b.Id));
}

}  // namespace Engine
