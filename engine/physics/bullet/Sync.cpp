#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Shapes.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine {

namespace {

// How far a limb's shape may have moved since it was last placed in its body's
// compound before it is placed again, though nothing reached the body.
constexpr float MaxDrift = 0.2f;

}  // namespace

void PhysicsSimulation::Sync(SyncKind kind) {
    // With nothing watched moved since the last sync (bullets and cameras are not
    // watched) there is nothing to poll, and a query has nothing to read at all.
    const bool moved = m_Scene.WatchedTransformChangeCount() != m_SeenTransformChanges;
    if (kind == SyncKind::Query && !m_StructureDirty && m_Reread.empty() && !moved) return;
    ++m_SyncCount;
    // Layers only filter pairs, so a step looks at them when some object's changed.
    if (kind == SyncKind::Step && m_Scene.LayerChangeCount() != m_SeenLayerChanges) {
        m_SeenLayerChanges = m_Scene.LayerChangeCount();
        for (auto& entry : m_Colliders)
            if (entry->Component->GetObject().Layer() != entry->Layer) Reread(*entry);
    }
    // Placements first; a sync reads only what moved or changed unless something else did.
    m_Changed.clear();
    if (moved) m_ColliderWatch.Poll(m_Changed);
    for (const auto& [slot, change] : m_Changed) {
        auto& entry = *static_cast<ColliderEntry*>(slot->Owner);
        entry.Moved = true;
        if (change == PoseWatchList::Change::Reparented) entry.HomeDirty = true;
    }
    // A new body or layer elsewhere (the dead of a crowd, every few frames) is no
    // reason to place limbs that only moved.
    if (m_StructureDirty) {
        for (auto& entry : m_Colliders)
            if (!entry->Moved || !DeferPlacement(*entry)) ReadCollider(*entry);
    } else {
        for (const auto& [slot, change] : m_Changed) {
            auto& entry = *static_cast<ColliderEntry*>(slot->Owner);
            if (!DeferPlacement(entry)) ReadCollider(entry);
        }
        for (ColliderEntry* entry : m_Reread) ReadCollider(*entry);
    }
    m_Reread.clear();

    m_Changed.clear();
    if (moved) m_BodyWatch.Poll(m_Changed);
    for (const auto& [slot, change] : m_Changed) {
        auto& entry = *static_cast<BodyEntry*>(slot->Owner);
        entry.Moved = true;
        entry.Reparented = change == PoseWatchList::Change::Reparented;
    }
    const bool everything = kind == SyncKind::Step || m_StructureDirty;
    if (everything) {
        for (auto& entry : m_Bodies) ReadBody(*entry, kind);
        for (auto& joint : m_Joints) ReadJoint(*joint);
    } else {
        for (const auto& [slot, change] : m_Changed)
            ReadBody(*static_cast<BodyEntry*>(slot->Owner), kind);
    }
    for (BodyEntry* body : m_BoundsDirty) {
        body->BoundsDirty = false;
        if (body->Compound) Bound(*body);
        if (body->Body) m_World->updateSingleAabb(body->Body.get());
    }
    m_BoundsDirty.clear();
    m_StructureDirty = false;
    m_RetiredShapes.clear();
    m_SeenTransformChanges = m_Scene.WatchedTransformChangeCount();
}

void PhysicsSimulation::Step() {
    Sync(SyncKind::Step);
    m_World->stepSimulation(Time::FixedStep, 0);
    WakeStruck();
    WriteBack();
    Notify();
}

void PhysicsSimulation::ReadCollider(ColliderEntry& entry) {
    const Collider& collider = *entry.Component;
    const bool moved = entry.Moved || entry.HomeDirty;
    const bool full = entry.Reread || entry.HomeDirty;
    entry.Moved = entry.Reread = false;
    if (moved) entry.At = WorldPlacement(*entry.Pose);
    // Between changes of authored values only a new scale reshapes a collider.
    if (full || (moved && !NearlySameScale(entry.At.Scale, entry.ShapeScale))) {
        entry.ShapeScale = entry.At.Scale;
        const ColliderGeometry geometry = collider.Geometry(entry.At.Scale);
        // Most colliders read back exactly what they had; the tolerant check is for the rest.
        if (geometry != entry.Geometry && !NearlySameShape(geometry, entry.Geometry)) {
            entry.Geometry = geometry;
            entry.ShapeDirty = true;
        }
    }
    if (full) {
        entry.Friction = collider.Friction();
        entry.Bounciness = collider.Bounciness();
        if (collider.IsTrigger() != entry.Trigger) {
            entry.Trigger = collider.IsTrigger();
            entry.HomeDirty = true;
        }
        if (const int layer = collider.GetObject().Layer(); layer != entry.Layer) {
            entry.Layer = layer;
            entry.FilterDirty = true;
        }
    }
    // A new shape may have a new centre, which places a standalone object anew.
    const bool reshaped = entry.ShapeDirty;
    if (reshaped) RebuildShape(entry);
    if (entry.HomeDirty) {
        PlaceCollider(entry);
    } else if (moved || reshaped) {
        PlaceShape(entry);
    }
    if (entry.FilterDirty) {
        if (entry.Standalone) Readd(*entry.Standalone);
        if (entry.InCompound && entry.Body) entry.Body->FilterDirty = true;
        entry.FilterDirty = false;
        m_StructureDirty = true;
    }
}

bool PhysicsSimulation::DeferPlacement(ColliderEntry& entry) {
    // Most limbs of a walking crowd are never touched or hit between two moves, so
    // a crowd's animation need not be copied into Bullet frame by frame.
    BodyEntry* body = entry.Body;
    const Transform& transform = *entry.Pose;
    const bool onlyMoved = !entry.HomeDirty && !entry.Reread && !entry.ShapeDirty &&
                           transform.LocalScale() == entry.Placed.Scale;
    // Under a body scaled unevenly a turning limb changes shape, which cannot wait.
    if (!onlyMoved || !entry.InCompound || !body || body->ShapeDirty || !body->EvenScale ||
        entry.ChildIndex < 0 || entry.Watch.Count != 1)
        return false;
    // The limb's object lies right under the body's: it moved by its change of local
    // position at the body's scale (the scale vector's length bounds any stretch),
    // and turned by the angle between its local rotations, which moves no point of
    // its shape further than that angle's chord at its reach.
    const float cosine = glm::dot(transform.LocalRotation(), entry.Placed.Rotation);
    const float chord = 2 * std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    const float drift =
        glm::length(body->Scale) * glm::length(transform.LocalPosition() - entry.Placed.Position) +
        chord * entry.Reach;
    // Bounds much looser than the shape would draw queries and pairs to the body.
    if (drift > MaxDrift) return false;
    entry.Drift = drift;
    body->LimbsPending = true;
    MarkBoundsDirty(*body);
    return true;
}

void PhysicsSimulation::RebuildShape(ColliderEntry& entry) {
    if (entry.Built.Shape) {
        entry.Built.Shape->setUserPointer(nullptr);
        m_RetiredShapes.push_back(std::move(entry.Built));
    }
    entry.Built = BuildShape(entry.Geometry);
    entry.Built.Shape->setUserPointer(&entry);
    btVector3 centre;
    btScalar radius = 0;
    entry.Built.Shape->getBoundingSphere(centre, radius);
    entry.Reach = glm::length(entry.Geometry.Center) + centre.length() + radius;
    entry.ShapeDirty = false;
    if (entry.Standalone) {
        entry.Standalone->setCollisionShape(entry.Built.Shape.get());
        Readd(*entry.Standalone);
    }
    if (entry.InCompound && entry.Body) {
        entry.Body->ShapeDirty = true;
        m_StructureDirty = true;
    }
}

void PhysicsSimulation::PlaceShape(ColliderEntry& entry) {
    if (entry.InCompound && entry.Body) {
        MoveChild(entry);
        return;
    }
    if (!entry.Standalone) return;
    const btTransform pose = ToBullet(entry.At.ToWorld(entry.Geometry.Center), entry.At.Rotation);
    entry.Standalone->setWorldTransform(pose);
    entry.Standalone->setInterpolationWorldTransform(pose);
    m_World->updateSingleAabb(entry.Standalone.get());
    if (!entry.Trigger) WakeTouching(*entry.Standalone);
}

}  // namespace Engine
