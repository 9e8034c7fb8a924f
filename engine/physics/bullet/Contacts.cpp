#include <algorithm>
#include <functional>
#include <iterator>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine {

namespace {

enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter };

// A notification for both colliders; the contact is as A sees it.
struct ContactEvent {
    EventKind Kind;
    Handle<Collider> A;
    Handle<Collider> B;
    // These three stay zero for trigger events.
    Vec3 Point{0};
    Vec3 Normal{0};            // from B towards A
    Vec3 RelativeVelocity{0};  // A's minus B's
};

// A body's material velocity at `point` as the step began.
Vec3 BodyVelocityAt(const BodyEntry& body, Vec3 point) {
    if (body.Kinematic) {
        // Bullet keeps the velocity it worked out as the step began, and moves it not.
        const btRigidBody& moved = *body.Body;
        return FromBullet(moved.getLinearVelocity()) +
               glm::cross(FromBullet(moved.getAngularVelocity()),
                          point - FromBullet(moved.getCenterOfMassPosition()));
    }
    return body.StepVelocity + glm::cross(body.StepAngularVelocity, point - body.StepCenterOfMass);
}

Vec3 VelocityAt(const ColliderEntry& entry, Vec3 point) {
    return entry.Body ? BodyVelocityAt(*entry.Body, point) : Vec3(0);
}

// A pending ancestor counts too, since its children go with it.
bool Doomed(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent())
        if (o->IsPendingDestroy()) return true;
    return false;
}

// Runs `hook` on the live, active and enabled components of `object`, while both colliders last.
void DeliverTo(Object& object, const ContactEvent& event,
               const std::function<void(Component&)>& hook) {
    // Handles are collected before any hook runs, as a hook may add or remove components and so
    // upset a walk by index.
    std::vector<Handle<Component>> components;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        components.emplace_back(object.ComponentAt(i));
    for (const Handle<Component>& handle : components) {
        // Looked up again for every component: the hook before may have ended either collider, and
        // then the rest of this object hears nothing.
        Collider* a = event.A.Get();
        Collider* b = event.B.Get();
        if (!a || !b || Doomed(a->GetObject()) || Doomed(b->GetObject())) return;
        Component* component = handle.Get();
        if (component && component->IsActiveAndEnabled() && !component->IsPendingDestroy())
            hook(*component);
    }
}

// The colliders' own object, then their body's object if that is another one.
void DeliverToSide(Collider& self, const ContactEvent& event,
                   const std::function<void(Component&)>& hook) {
    // Both handles are taken before the first delivery, whose hooks may destroy the body or its
    // object.
    const Handle<Object> own(self.GetObject());
    const Rigidbody* body = self.AttachedRigidbody();
    // Null when the body sits on the collider's own object, so that its components are not called
    // twice.
    const Handle<Object> bodyObject(
        body && &body->GetObject() != &self.GetObject() ? &body->GetObject() : nullptr);
    DeliverTo(*own, event, hook);
    if (Object* o = bodyObject.Get()) DeliverTo(*o, event, hook);
}

void Deliver(const ContactEvent& event, bool aSide) {
    Collider* self = (aSide ? event.A : event.B).Get();
    Collider* other = (aSide ? event.B : event.A).Get();
    if (!self || !other) return;
    // The hooks can dereference this because DeliverTo checks both colliders just before each
    // call.
    const Handle<Collider> otherHandle(other);
    switch (event.Kind) {
        case EventKind::TriggerEnter:
            DeliverToSide(*self, event,
                          [&](Component& c) { ComponentHooks::TriggerEnter(c, *otherHandle); });
            break;
        case EventKind::TriggerExit:
            DeliverToSide(*self, event,
                          [&](Component& c) { ComponentHooks::TriggerExit(c, *otherHandle); });
            break;
        case EventKind::CollisionEnter: {
            // The event is stored as A sees it, so B gets it reversed: a normal of (0, 1, 0) for A
            // is (0, -1, 0) for B.
            const float sign = aSide ? 1.0f : -1.0f;
            Collision collision;
            collision.Self = self;
            collision.Other = other;
            collision.OtherBody = other->AttachedRigidbody();
            collision.Point = event.Point;
            collision.Normal = event.Normal * sign;
            collision.RelativeVelocity = event.RelativeVelocity * sign;
            DeliverToSide(*self, event,
                          [&](Component& c) { ComponentHooks::CollisionEnter(c, collision); });
            break;
        }
    }
}

// A frozen body's entry, if `object` is one.
BodyEntry* FrozenBody(const btCollisionObject* object) {
    if (object->getUserIndex() != BodyTag) return nullptr;
    auto* body = static_cast<BodyEntry*>(object->getUserPointer());
    return body->Frozen ? body : nullptr;
}

// A kinematic body's entry, or a dynamic one's that was awake as the step
// began, if `object` is one.
const BodyEntry* AwakeBody(const btCollisionObject* object) {
    if (object->getUserIndex() != BodyTag) return nullptr;
    const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
    return body->Kinematic || (!body->Frozen && body->AwakeAtStep) ? body : nullptr;
}

// Neither awake as the last step began nor now: Bullet left its contacts as they
// were (static colliders, sleeping and frozen bodies).
bool Quiet(const btCollisionObject& object) {
    if (object.isActive()) return false;
    if (object.getUserIndex() != BodyTag) return true;
    return !static_cast<const BodyEntry*>(object.getUserPointer())->AwakeAtStep;
}

bool Quiet(const ColliderEntry& entry) {
    if (entry.Body) return Quiet(*entry.Body->Body);
    return !entry.Standalone || Quiet(*entry.Standalone);
}

// The dynamic body of a manifold whose other object is a kinematic body, if
// they touch.
BodyEntry* LeaningOnKinematic(const btPersistentManifold& manifold) {
    const auto body = [](const btCollisionObject* object) -> BodyEntry* {
        return object->getUserIndex() == BodyTag
                   ? static_cast<BodyEntry*>(object->getUserPointer())
                   : nullptr;
    };
    BodyEntry* a = body(manifold.getBody0());
    BodyEntry* b = body(manifold.getBody1());
    if (!a || !b || a->Kinematic == b->Kinematic) return nullptr;
    for (int p = 0; p < manifold.getNumContacts(); ++p)
        if (manifold.getContactPoint(p).getDistance() <= PhysicsWorld::ContactOffset)
            return a->Kinematic ? b : a;
    return nullptr;
}

}  // namespace

void PhysicsSimulation::WakeStruck() {
    // Approaching slower than this, an awake body leans on a frozen one as on
    // the ground, and a limb swinging along it only grazes it.
    constexpr float StrikeSpeed = 1.0f;
    for (int i = 0; i < m_Dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = m_Dispatcher->getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() == 0) continue;
        // Leaning on a character, a body may not freeze, or it would hang in the
        // air once the character walks off.
        if (BodyEntry* leaning = LeaningOnKinematic(*manifold)) {
            leaning->TouchesKinematic = true;
            if (leaning->Frozen) Wake(*leaning);
            continue;
        }
        // The normal points from body 1 to body 0: body 0 strikes moving against it.
        BodyEntry* frozen = FrozenBody(manifold->getBody1());
        const BodyEntry* striker = AwakeBody(manifold->getBody0());
        float sign = -1;
        if (!frozen || !striker) {
            frozen = FrozenBody(manifold->getBody0());
            striker = AwakeBody(manifold->getBody1());
            sign = 1;
        }
        if (!frozen || !striker) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > PhysicsWorld::ContactOffset) continue;
            const Vec3 velocity = BodyVelocityAt(*striker, FromBullet(point.getPositionWorldOnA()));
            if (sign * glm::dot(velocity, FromBullet(point.m_normalWorldOnB)) <= StrikeSpeed)
                continue;
            Wake(*frozen);
            break;
        }
    }
}

bool PhysicsSimulation::Touching(const std::vector<TouchingPair>& pairs, const PairKey& key) {
    const auto found = std::lower_bound(pairs.begin(), pairs.end(), key,
                                        [](const TouchingPair& pair, const PairKey& wanted) {
                                            return pair.Key < wanted;
                                        });
    return found != pairs.end() && found->Key == key;
}

void PhysicsSimulation::Notify() {
    // Every contact point close enough, in manifold order.
    struct Touch {
        PairKey Key;
        const ColliderEntry* A;
        const ColliderEntry* B;
        const btManifoldPoint* Point;
    };
    std::vector<Touch> touches;
    for (int i = 0; i < m_Dispatcher->getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = m_Dispatcher->getManifoldByIndexInternal(i);
        // Kept below as they were; a pile of the dead on the ground is thousands.
        if (Quiet(*manifold->getBody0()) && Quiet(*manifold->getBody1())) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > PhysicsWorld::ContactOffset) continue;
            const ColliderEntry* a = ColliderAt(manifold->getBody0(), point.m_index0);
            const ColliderEntry* b = ColliderAt(manifold->getBody1(), point.m_index1);
            if (!a || !b || a == b) continue;
            // A manifold's points mostly name one pair; its first point is the one kept.
            const PairKey key = MakePairKey(a->Id, b->Id);
            if (!touches.empty() && touches.back().Key == key) continue;
            touches.push_back({key, a, b, &point});
        }
    }
    // The touching pairs, by key, each from its first point in manifold order.
    std::vector<std::pair<PairKey, std::size_t>> byKey;
    byKey.reserve(touches.size());
    for (std::size_t i = 0; i < touches.size(); ++i) byKey.emplace_back(touches[i].Key, i);
    std::ranges::sort(byKey);
    std::vector<TouchingPair> triggers, collisions;
    std::vector<bool> first(touches.size(), false);
    for (std::size_t k = 0; k < byKey.size(); ++k) {
        if (k > 0 && byKey[k - 1].first == byKey[k].first) continue;
        const Touch& touch = touches[byKey[k].second];
        first[byKey[k].second] = true;
        auto& touching = touch.A->Trigger || touch.B->Trigger ? triggers : collisions;
        touching.push_back({touch.Key, touch.A->Component, touch.B->Component});
    }
    // Pairs of quiet objects touch as they did; never a trigger, which stays awake.
    std::vector<TouchingPair> kept;
    for (const TouchingPair& pair : m_Collisions) {
        const Collider* a = pair.A.Get();
        const Collider* b = pair.B.Get();
        if (a && b && a->m_Entry && b->m_Entry && Quiet(*a->m_Entry) && Quiet(*b->m_Entry))
            kept.push_back(pair);
    }
    if (!kept.empty()) {
        std::vector<TouchingPair> all;
        all.reserve(collisions.size() + kept.size());
        std::merge(collisions.begin(), collisions.end(), kept.begin(), kept.end(),
                   std::back_inserter(all),
                   [](const TouchingPair& x, const TouchingPair& y) { return x.Key < y.Key; });
        collisions = std::move(all);
    }
    std::vector<ContactEvent> enters;
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const Touch& touch = touches[i];
        const bool trigger = touch.A->Trigger || touch.B->Trigger;
        if (!first[i] || Touching(trigger ? m_Triggers : m_Collisions, touch.Key)) continue;
        ContactEvent event{trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter,
                           touch.A->Component, touch.B->Component};
        if (!trigger) {
            const btManifoldPoint& point = *touch.Point;
            event.Point =
                FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            event.Normal = FromBullet(point.m_normalWorldOnB);
            event.RelativeVelocity =
                VelocityAt(*touch.A, event.Point) - VelocityAt(*touch.B, event.Point);
        }
        enters.push_back(event);
    }
    // Pairs that stopped touching; pairs of a collider that left the world were dropped already.
    std::vector<ContactEvent> events;
    for (const TouchingPair& pair : m_Triggers)
        if (!Touching(triggers, pair.Key))
            events.push_back({EventKind::TriggerExit, pair.A, pair.B});
    events.insert(events.end(), enters.begin(), enters.end());
    m_Triggers = std::move(triggers);
    m_Collisions = std::move(collisions);

    for (const ContactEvent& event : events) {
        for (const bool aSide : {true, false}) {
            const Collider* a = event.A.Get();
            const Collider* b = event.B.Get();
            // A callback may have disabled or destroyed either collider.
            if (!a || !b || !a->m_Entry || !b->m_Entry) break;
            Deliver(event, aSide);
        }
    }
}

}  // namespace Engine
