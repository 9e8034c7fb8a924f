/*
 * Owns the Bullet world and the entries that tie components to it. Adding a component mostly
 * creates an entry and sets dirty flags; a collider gets its place in Bullet through
 * PlaceCollider, either as a child of a body's compound or as a standalone static or trigger
 * object. Removal runs the other way: whatever refers to an object is detached first, its
 * neighbours are woken while their contacts still exist, and the entry is destroyed last. Changes
 * to collision filtering mark colliders dirty, since Bullet filters a pair only when it forms.
 */
#include "engine/physics/bullet/Simulation.h"

#include <algorithm>
#include <utility>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Vehicle.h"
#include "engine/physics/bullet/Convert.h"

namespace Engine {

namespace {

// Objects join with every group and mask bit set, which leaves the choice of pairs to m_Filter.
constexpr int AllGroups = btBroadphaseProxy::AllFilter;
// Seconds a body stays still before it sleeps (Bullet's own default is two, in
// which a fallen rag doll's limbs nearly always stir once more).
constexpr float SleepDelay = 0.5f;
// Solver passes per step until a scene sets its own: eight keep resting contacts
// steady (at six a box sliding along a ledge lifts off it and lands again) for a
// fifth less solving than Bullet's default of ten.
constexpr int DefaultSolverIterations = 8;

uint64_t Packed(HandleId id) {
    return id.Value;
}

// Fills the gap with the last entry instead of shifting the rest: removing index 1 from [a,b,c,d]
// gives [a,d,c], and d's Index becomes 1. The order is not kept, and the removed entry is
// destroyed here, so callers do this last.
template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& list, std::size_t index) {
    if (index + 1 != list.size()) {
        list[index] = std::move(list.back());
        list[index]->Index = index;
    }
    list.pop_back();
}

}  // namespace

// The order of the arguments does not matter: ids 7 and 3 give {3, 7} either way round.
PairKey MakePairKey(HandleId a, HandleId b) {
    const uint64_t x = Packed(a), y = Packed(b);
    return {std::min(x, y), std::max(x, y)};
}

void SteppedWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    m_BoundsFresh = false;
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
}

void SteppedWorld::addRigidBody(btRigidBody* body) {
    m_BoundsFresh = false;
    btDiscreteDynamicsWorld::addRigidBody(body);
}

void SteppedWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    m_BoundsFresh = false;
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
}

void SteppedWorld::updateAabbs() {
    // Reading the flag also clears it, so one NoteBoundsFresh skips one pass at most and the next
    // runs in full.
    if (std::exchange(m_BoundsFresh, false)) return;
    btDiscreteDynamicsWorld::updateAabbs();
}

PhysicsSimulation::PhysicsSimulation(const Scene& scene)
    : m_Scene(scene),
      m_Configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      m_Dispatcher(std::make_unique<btCollisionDispatcher>(m_Configuration.get())),
      m_Broadphase(std::make_unique<btDbvtBroadphase>()),
      m_Solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_World(std::make_unique<SteppedWorld>(m_Dispatcher.get(), m_Broadphase.get(), m_Solver.get(),
                                             m_Configuration.get())) {
    // Every bit set: all layers collide until SetLayersCollide clears some.
    m_LayerMatrix.fill(0xFFFFFFFFu);
    // Tells the algorithm that the box comes first in the pair. The dispatcher keeps pointers to
    // both create functions, so they are members declared before it and are destroyed after it.
    m_BoxSphere.m_swapped = true;
    m_Dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                              &m_SphereBox);
    m_Dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                              &m_BoxSphere);
    m_Dispatcher->setNearCallback(&CollidePair);
    // Bounds are fattened ahead of a moving body, so that a walking crowd is
    // re-sorted in the broadphase every few steps instead of every one.
    m_Broadphase->setVelocityPrediction(1.0f);
    m_World->setGravity(ToBullet(m_Gravity));
    // This is a Bullet global, so it applies to every Bullet world in the process.
    gDeactivationTime = SleepDelay;
    m_World->getSolverInfo().m_numIterations = DefaultSolverIterations;
    // Static colliders are re-bounded when they move; the rest as Bullet steps them.
    m_World->setForceUpdateAllAabbs(false);
    m_World->getPairCache()->setOverlapFilterCallback(&m_Filter);
    // The final true makes this a callback before the tick rather than after it; `this` is stored
    // as the world's user pointer.
    m_World->setInternalTickCallback(&PhysicsSimulation::DriveVehicles, this, true);
    InstallPairCallbacks();
}

PhysicsSimulation::~PhysicsSimulation() {
    // Constraints, bodies and standalone objects must leave the world here, because the entry
    // lists are declared after m_World and are therefore destroyed before it. The components may
    // live on, so their entry pointers are cleared.
    for (auto& vehicle : m_Vehicles) vehicle->Component->m_Entry = nullptr;
    for (auto& joint : m_Joints) {
        if (joint->Constraint) m_World->removeConstraint(joint->Constraint.get());
        joint->Component->m_Entry = nullptr;
    }
    for (auto& body : m_Bodies) {
        if (body->Body) m_World->removeRigidBody(body->Body.get());
        body->Component->m_Entry = nullptr;
    }
    for (auto& entry : m_Colliders) {
        if (entry->Standalone) m_World->removeCollisionObject(entry->Standalone.get());
        entry->Component->m_Entry = nullptr;
    }
}

void PhysicsSimulation::SetGravity(Vec3 gravity) {
    m_Gravity = gravity;
    m_World->setGravity(ToBullet(gravity));
    // Bullet's setGravity also writes the new value to active dynamic bodies, so this pass has to
    // follow it to give bodies without UseGravity zero again. Waking them makes resting bodies
    // respond to the change.
    for (auto& body : m_Bodies)
        if (body->Body) {
            body->Body->setGravity(ToBullet(body->UseGravity ? gravity : Vec3(0)));
            Wake(*body);
        }
}

int PhysicsSimulation::SolverIterations() const {
    return m_World->getSolverInfo().m_numIterations;
}

void PhysicsSimulation::SetSolverIterations(int iterations) {
    // Zero and negative counts become one pass.
    m_World->getSolverInfo().m_numIterations = std::max(1, iterations);
}

// Both layers must be from 0 to 31. The matrix stays symmetric: switching off 2 and 5 clears bit 5
// in row 2 and bit 2 in row 5. Every collider is marked because pairs that already exist are not
// filtered again by themselves.
void PhysicsSimulation::SetLayersCollide(int a, int b, bool collide) {
    const auto set = [collide](uint32_t& row, int bit) {
        row = collide ? row | (1u << bit) : row & ~(1u << bit);
    };
    set(m_LayerMatrix[static_cast<std::size_t>(a)], b);
    set(m_LayerMatrix[static_cast<std::size_t>(b)], a);
    for (auto& entry : m_Colliders) entry->FilterDirty = true;
    m_StructureDirty = true;
}

// Pairs are stored by id, so they can be set before either collider has an entry. Lifting an
// ignore leaves m_Ignoring and MayIgnore as they are, since other pairs may still name the
// collider; PairAllowed then merely does a look-up that finds nothing.
void PhysicsSimulation::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    const PairKey key = MakePairKey(a.Id(), b.Id());
    if (ignore) {
        m_Ignored.insert(key);
        m_Ignoring.insert({Packed(a.Id()), Packed(b.Id())});
    } else {
        m_Ignored.erase(key);
    }
    for (const Collider* c : {&a, &b}) {
        if (!c->m_Entry) continue;
        c->m_Entry->FilterDirty = true;
        if (ignore) c->m_Entry->MayIgnore = true;
    }
    m_StructureDirty = true;
}

void PhysicsSimulation::Add(Collider& collider) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->Component = &collider;
    entry->Pose = &collider.GetTransform();
    entry->Id = collider.Id();
    // Brings back the flag for a collider that was removed and added again, as its ignored pairs
    // outlast the entry until Forget.
    entry->MayIgnore = m_Ignoring.contains(Packed(collider.Id()));
    entry->World = this;
    entry->Index = m_Colliders.size();
    // The entry sits on the heap, so this pointer stays good while the list grows or reorders.
    entry->Watch.Owner = entry.get();
    collider.m_Entry = entry.get();
    m_Colliders.push_back(std::move(entry));
    m_StructureDirty = true;
}

void PhysicsSimulation::Remove(Collider& collider) {
    ColliderEntry* entry = collider.m_Entry;
    if (!entry) return;
    ForgetPairsOf(entry->Id);
    // The standalone object uses the shape and must be gone before the shape is retired.
    LeaveHome(*entry);
    if (entry->Built.Shape) {
        // The retired shape outlives this entry, and the child shape filter reads its user
        // pointer.
        entry->Built.Shape->setUserPointer(nullptr);
        m_RetiredShapes.push_back(std::move(entry->Built));
    }
    m_ColliderWatch.Unwatch(entry->Watch);
    if (entry->Reread) std::erase(m_Reread, entry);
    collider.m_Entry = nullptr;
    SwapRemove(m_Colliders, entry->Index);
}

void PhysicsSimulation::Reread(ColliderEntry& entry) {
    // The flag keeps an entry from being queued twice, and Remove uses it to tell whether the
    // queue has to be searched.
    if (entry.Reread) return;
    entry.Reread = true;
    m_Reread.push_back(&entry);
}

void PhysicsSimulation::Forget(const Collider& collider) {
    const uint64_t id = Packed(collider.Id());
    std::erase_if(m_Ignored, [id](const PairKey& key) { return key.Low == id || key.High == id; });
    // Partners stay in m_Ignoring, which costs them a look-up but changes no result.
    m_Ignoring.erase(id);
}

void PhysicsSimulation::Add(Rigidbody& body) {
    auto entry = std::make_unique<BodyEntry>();
    entry->Component = &body;
    entry->World = this;
    entry->Index = m_Bodies.size();
    entry->Watch.Owner = entry.get();
    body.m_Entry = entry.get();
    m_Bodies.push_back(std::move(entry));
    // Colliders below the object may belong to this body now, so each has its home worked out
    // again. Those without an entry find the body when they are placed.
    for (Collider* collider : body.GetObject().GetComponentsInChildren<Collider>())
        if (collider->m_Entry) collider->m_Entry->HomeDirty = true;
    m_StructureDirty = true;
}

void PhysicsSimulation::Remove(Rigidbody& body) {
    BodyEntry* entry = body.m_Entry;
    if (!entry) return;
    // Constraints and vehicles refer to the Bullet body and go before it. WakeTouching also has to
    // run before the removal, which discards the contacts it searches.
    DropConstraintsOf(*entry);
    DropVehiclesOf(*entry);
    if (entry->Body) {
        WakeTouching(*entry->Body);
        m_World->removeRigidBody(entry->Body.get());
    }
    // Needs the entry alive, because LeaveHome writes to the body's child list. Triggers are
    // included: they are standalone but still name their body.
    for (auto& collider : m_Colliders)
        if (collider->Body == entry) {
            LeaveHome(*collider);
            collider->HomeDirty = true;
        }
    m_BodyWatch.Unwatch(entry->Watch);
    body.m_Entry = nullptr;
    SwapRemove(m_Bodies, entry->Index);
}

void PhysicsSimulation::Add(Joint& joint) {
    auto entry = std::make_unique<JointEntry>();
    entry->Component = &joint;
    joint.m_Entry = entry.get();
    m_Joints.push_back(std::move(entry));
    m_StructureDirty = true;
}

void PhysicsSimulation::Remove(Joint& joint) {
    JointEntry* entry = joint.m_Entry;
    if (!entry) return;
    ReleaseConstraint(*entry);
    joint.m_Entry = nullptr;
    std::erase_if(m_Joints, [entry](const auto& j) { return j.get() == entry; });
}

BodyEntry* PhysicsSimulation::FindBody(const ColliderEntry& entry) const {
    Rigidbody* body = entry.Component->AttachedRigidbody();
    // Null as well when the attached body has no entry; a solid collider then becomes a static
    // object.
    return body ? body->m_Entry : nullptr;
}

// Does nothing to a collider that has no home yet, so PlaceCollider can call it for new entries
// too.
void PhysicsSimulation::LeaveHome(ColliderEntry& entry) {
    if (entry.Standalone) {
        WakeTouching(*entry.Standalone);
        m_World->removeCollisionObject(entry.Standalone.get());
        entry.Standalone.reset();
    }
    // The child's slot is emptied, not erased, so that the indices of its siblings stay right
    // until the compound is rebuilt; readers of Children have to expect null. A trigger names its
    // body without being in the compound and skips this.
    if (entry.InCompound && entry.Body) {
        if (entry.ChildIndex >= 0)
            entry.Body->Children[static_cast<std::size_t>(entry.ChildIndex)] = nullptr;
        entry.Body->ShapeDirty = true;
        m_StructureDirty = true;
    }
    entry.Body = nullptr;
    entry.InCompound = false;
    entry.ChildIndex = -1;
}

// The shape, geometry and placement must have been read before, as a standalone object is built
// from them at once. A solid collider under a body only marks the compound for rebuilding.
void PhysicsSimulation::EnterHome(ColliderEntry& entry, BodyEntry* body) {
    const Object& object = entry.Component->GetObject();
    entry.Body = body;
    if (body && !entry.Trigger) {
        entry.InCompound = true;
        body->ShapeDirty = true;
        m_StructureDirty = true;
        // A compound child is placed relative to its body, so watching stops below the body's
        // object. A standalone object has a world pose and is watched up to the root.
        m_ColliderWatch.Watch(entry.Watch, object, &body->Component->GetObject());
        return;
    }
    m_ColliderWatch.Watch(entry.Watch, object, nullptr);
    auto standalone = std::make_unique<btCollisionObject>();
    standalone->setCollisionShape(entry.Built.Shape.get());
    standalone->setUserPointer(&entry);
    standalone->setUserIndex(ColliderTag);
    const int kind = entry.Trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE
                                   : btCollisionObject::CF_STATIC_OBJECT;
    // Without the custom material flag Bullet would not call MixMaterials for this object's
    // contacts.
    standalone->setCollisionFlags(kind | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Triggers stay awake so that they notice sleeping bodies and static colliders.
    standalone->forceActivationState(entry.Trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Shapes are built around the geometry's centre, so the object is placed at that point and not
    // at the component's origin.
    const btTransform pose = ToBullet(entry.At.ToWorld(entry.Geometry.Center), entry.At.Rotation);
    standalone->setWorldTransform(pose);
    standalone->setInterpolationWorldTransform(pose);
    entry.Standalone = std::move(standalone);
    m_World->addCollisionObject(entry.Standalone.get(), AllGroups, AllGroups);
}

void PhysicsSimulation::PlaceCollider(ColliderEntry& entry) {
    LeaveHome(entry);
    // FindBody looks the body up afresh, so a collider changes homes here when its body came, went
    // or changed.
    EnterHome(entry, FindBody(entry));
    entry.HomeDirty = false;
}

void PhysicsSimulation::Readd(btCollisionObject& object) {
    // Bullet keeps pairs and their contacts until an object leaves; filters only apply to new
    // pairs.
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        // A frozen body thaws first, so that its pairs with static colliders form again.
        Wake(*body);
        m_World->removeRigidBody(body);
        m_World->addRigidBody(body, AllGroups, AllGroups);
        // Activating also resets the time the body has been still, so it does not fall asleep at
        // once.
        if (!body->isStaticOrKinematicObject()) body->activate(true);
    } else {
        m_World->removeCollisionObject(&object);
        m_World->addCollisionObject(&object, AllGroups, AllGroups);
    }
}

// Works from the manifolds Bullet holds now, so it must run before the object leaves the world.
// Manifolds without contacts are skipped: there only the bounds overlap. It walks every manifold
// in the world, so its cost grows with the whole scene.
void PhysicsSimulation::WakeTouching(const btCollisionObject& object) {
    for (int i = 0; i < m_Dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* manifold = m_Dispatcher->getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() == 0) continue;
        const btCollisionObject* other = manifold->getBody0() == &object   ? manifold->getBody1()
                                         : manifold->getBody1() == &object ? manifold->getBody0()
                                                                           : nullptr;
        if (other) Wake(*other);
    }
}

void PhysicsSimulation::DropConstraintsOf(const BodyEntry& body) {
    for (auto& joint : m_Joints) {
        if (joint->A != &body && joint->B != &body) continue;
        ReleaseConstraint(*joint);
        // Both ends are cleared, even if only one body goes. A stale pointer could match a later
        // entry at the same address, whereas null makes the next ReadJoint see a difference and
        // build again if the joint still holds.
        joint->A = joint->B = nullptr;
    }
}

// Drops the records of touching pairs that name this collider, at either end of the key, without
// notifying anyone from here.
void PhysicsSimulation::ForgetPairsOf(HandleId id) {
    const uint64_t packed = Packed(id);
    const auto involves = [packed](const auto& item) {
        return item.Key.Low == packed || item.Key.High == packed;
    };
    std::erase_if(m_Triggers, involves);
    std::erase_if(m_Collisions, involves);
}

}  // namespace Engine
