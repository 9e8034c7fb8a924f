/*
 * Answers overlap and cast queries by handing Bullet callbacks that filter and collect hits. Each
 * callback first asks MayShow whether an object is worth testing, then checks the single collider
 * that was hit, because a body passes as soon as one of its children is visible. Cast underlies
 * CastFirst, CastAny and CastAll; it begins with an overlap test at the origin, so that colliders
 * the cast starts in are kept apart from those it runs into.
 */
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"

namespace Engine {

namespace {

// Rays test the start for overlaps with a sphere this small.
constexpr float PointRadius = 1e-4f;

// A layer is a bit position in the mask: a collider on layer 3 passes if bit 3 (value 8) is set.
// Triggers also need HitTriggers.
bool Visible(const ColliderEntry& entry, const QueryFilter& filter) {
    const Collider& collider = *entry.Component;
    return ((filter.LayerMask >> collider.GetObject().Layer()) & 1u) &&
           (filter.HitTriggers || !collider.IsTrigger());
}

// Whether any collider of the object a broadphase proxy stands for is visible, so
// that the narrowphase skips whole bodies a query cannot see (a crowd's dead for
// a ray at the living, say).
bool AnyVisible(const btCollisionObject& object, const QueryFilter& filter) {
    switch (object.getUserIndex()) {
        case ColliderTag:
            return Visible(*static_cast<const ColliderEntry*>(object.getUserPointer()), filter);
        case BodyTag:
            // Children has null gaps where colliders have left the body, hence the check.
            return std::ranges::any_of(
                static_cast<const BodyEntry*>(object.getUserPointer())->Children,
                [&](const ColliderEntry* child) { return child && Visible(*child, filter); });
        default:
            return false;
    }
}

// The broadphase's answer to whether the narrowphase tests an object; its limbs
// are placed first when it does.
bool MayShow(const btBroadphaseProxy* proxy, const QueryFilter& filter) {
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!AnyVisible(object, filter)) return false;
    PlaceWaitingLimbs(object);
    return true;
}

// Gathers the distinct visible colliders that touch or penetrate the probe. Its needsCollision
// takes the place of Bullet's own group and mask test.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject& probe, const QueryFilter& filter)
        : Probe(probe), Filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayShow(proxy, Filter); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                             int indexA, const btCollisionObjectWrapper* b, int,
                             int indexB) override {
        // Bullet also reports points that are merely close; a positive distance means a gap, so
        // those do not count.
        if (point.getDistance() > 0) return 0;
        // The probe may arrive as either side of the pair, and the child index must come from the
        // other side.
        const bool probeIsA = a->getCollisionObject() == &Probe;
        ColliderEntry* entry = probeIsA ? ColliderAt(b->getCollisionObject(), indexB)
                                        : ColliderAt(a->getCollisionObject(), indexA);
        // Called for each contact point, so one collider can turn up several times; the search
        // keeps it in Found once.
        if (entry && Visible(*entry, Filter) &&
            std::find(Found.begin(), Found.end(), entry) == Found.end())
            Found.push_back(entry);
        return 0;
    }

    const btCollisionObject& Probe;
    QueryFilter Filter;
    std::vector<ColliderEntry*> Found;
};

// Collects cast hits: the nearest per collider, the nearest, or any one.
struct HitCollector {
    QueryFilter Filter;
    CastMode Mode = CastMode::All;
    // Colliders the cast starts in; Offer turns them down so that they cannot hide what lies
    // beyond.
    std::vector<ColliderEntry*> Skipped;
    Vec3 Direction{0};
    // Full length of the cast, which turns Bullet's 0 to 1 fractions into distances.
    float Distance = 0;
    std::vector<std::pair<ColliderEntry*, RaycastHit>> Hits;

    // Returns whether the hit was taken. On false the callbacks leave their closest fraction as it
    // was, so a filtered or skipped collider does not shorten the cast.
    bool Offer(ColliderEntry* entry, float fraction, Vec3 point, Vec3 normal) {
        if (!entry || !Visible(*entry, Filter)) return false;
        if (std::find(Skipped.begin(), Skipped.end(), entry) != Skipped.end()) return false;
        normal = SafeNormalize(normal);
        if (glm::dot(normal, Direction) > 0) normal = -normal;  // two-sided meshes face either way
        // A fraction of 0.25 over a Distance of 20 gives 5. This is a true length only if the
        // cast's direction has unit length.
        const RaycastHit hit{point, normal, fraction * Distance, entry->Component};
        if (Mode != CastMode::All) {
            // The callbacks pull the cast in to the last hit taken, so a later hit is a nearer one
            // and may simply replace it.
            Hits.assign(1, {entry, hit});
            return true;
        }
        // A mesh can be hit in several triangles; hits at 4 and then 3 on one collider leave a
        // single entry at 3.
        const auto same = std::find_if(Hits.begin(), Hits.end(),
                                       [entry](const auto& h) { return h.first == entry; });
        if (same == Hits.end()) {
            Hits.emplace_back(entry, hit);
        } else if (hit.Distance < same->second.Distance) {
            same->second = hit;
        }
        return true;
    }
    // How far the cast still looks once a hit is taken: up to it, or (any one
    // will do) no further, which makes Bullet skip the rest.
    float Bound(float fraction) const { return Mode == CastMode::Any ? 0 : fraction; }
};

// The compound child (or mesh triangle) a result names, -1 for a plain shape.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// A normal is a direction, so a local one needs the object's rotation but not its position.
btVector3 WorldNormal(const btCollisionObject& object, const btVector3& normal, bool inWorldSpace) {
    return inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
}

// Passes ray hits to the collector. In All mode the closest fraction stays untouched, so that hits
// behind the first are still reported.
struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(HitCollector& collector, Vec3 from, Vec3 to)
        : Collector(collector), From(from), To(to) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayShow(proxy, Collector.Filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        const int child = ChildIndex(result.m_localShapeInfo);
        const btVector3 normal = WorldNormal(*object, result.m_hitNormalLocal, normalInWorldSpace);
        // Bullet's ray result carries no position, so it is worked out from the fraction: 0.3 of a
        // ray from 0 to 10 is 3.
        const Vec3 point = From + (To - From) * result.m_hitFraction;
        if (Collector.Offer(ColliderAt(object, child), result.m_hitFraction, point,
                            FromBullet(normal)) &&
            Collector.Mode != CastMode::All) {
            m_closestHitFraction = Collector.Bound(result.m_hitFraction);
            // Bullet's hasHit() goes by this field.
            m_collisionObject = object;
        }
        return m_closestHitFraction;
    }

    HitCollector& Collector;
    Vec3 From, To;
};

// The sweep's counterpart of RayCallback. Bullet supplies the hit point here, and it is used as a
// world position without conversion, while the normal may still need rotating.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    explicit SweepCallback(HitCollector& collector) : Collector(collector) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return MayShow(proxy, Collector.Filter);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        const int child = ChildIndex(result.m_localShapeInfo);
        const btVector3 normal = WorldNormal(*object, result.m_hitNormalLocal, normalInWorldSpace);
        if (Collector.Offer(ColliderAt(object, child), result.m_hitFraction,
                            FromBullet(result.m_hitPointLocal), FromBullet(normal)) &&
            Collector.Mode != CastMode::All)
            m_closestHitFraction = Collector.Bound(result.m_hitFraction);
        return m_closestHitFraction;
    }

    HitCollector& Collector;
};

}  // namespace

// Reduces the entries to their components; each collider appears once.
std::vector<Collider*> PhysicsSimulation::Overlap(Vec3 centre, float radius, QueryFilter filter) {
    std::vector<Collider*> found;
    for (const ColliderEntry* entry : OverlappingEntries(centre, radius, filter))
        found.push_back(entry->Component);
    return found;
}

std::vector<ColliderEntry*> PhysicsSimulation::OverlappingEntries(Vec3 centre, float radius,
                                                                  QueryFilter filter) {
    // A radius of 0 becomes 0.0001, so a plain ray can still find what its origin lies in.
    btSphereShape sphere(std::max(radius, PointRadius));
    // The probe is never added to the world; contactTest only borrows it and the sphere for the
    // call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
    OverlapCallback callback(probe, filter);
    m_World->contactTest(&probe, callback);
    // A member of a local is not moved on return by itself, so without std::move the vector would
    // be copied.
    return std::move(callback.Found);
}

// Returns at most one hit in Nearest and Any mode. In All mode there is one per collider, not
// sorted by distance, with the colliders at the origin last.
std::vector<std::pair<ColliderEntry*, RaycastHit>> PhysicsSimulation::Cast(
    Vec3 origin, float radius, Vec3 direction, float distance, QueryFilter filter, CastMode mode) {
    HitCollector collector{filter,    mode,     OverlappingEntries(origin, radius, filter),
                           direction, distance, {}};
    const Vec3 to = origin + direction * distance;
    // The sphere's centre runs along the ray, so whatever the ray hits (past what
    // the sphere starts in) the sweep touches too; when any hit will do, the far
    // cheaper ray goes first.
    if (radius == 0 || mode == CastMode::Any) {
        RayCallback callback(collector, origin, to);
        m_World->rayTest(ToBullet(origin), ToBullet(to), callback);
    }
    // Runs for Nearest and All with a radius, or for Any when the ray found nothing: with radius
    // 0.5, a flat wall edge 0.3 beside the line escapes the ray but not the sphere.
    if (radius > 0 && collector.Hits.empty()) {
        btSphereShape sphere(radius);
        SweepCallback callback(collector);
        m_World->convexSweepTest(&sphere,
                                 btTransform(btQuaternion::getIdentity(), ToBullet(origin)),
                                 btTransform(btQuaternion::getIdentity(), ToBullet(to)), callback);
    }
    // Colliders at the origin have no entry point, so they get distance 0 and a normal facing back
    // along the cast. The other modes leave them out.
    if (mode == CastMode::All)
        for (ColliderEntry* entry : collector.Skipped)
            collector.Hits.emplace_back(entry, RaycastHit{origin, -direction, 0, entry->Component});
    return std::move(collector.Hits);
}

// Empty when nothing was hit. The front is the nearest since Nearest mode keeps a single hit; a
// collider the cast starts in does not count.
std::optional<RaycastHit> PhysicsSimulation::CastFirst(Vec3 origin, float radius, Vec3 direction,
                                                       float distance, QueryFilter filter) {
    auto hits = Cast(origin, radius, direction, distance, filter, CastMode::Nearest);
    if (hits.empty()) return std::nullopt;
    return hits.front().second;
}

// Like CastFirst, ignores colliders that the cast starts in.
bool PhysicsSimulation::CastAny(Vec3 origin, float radius, Vec3 direction, float distance,
                                QueryFilter filter) {
    return !Cast(origin, radius, direction, distance, filter, CastMode::Any).empty();
}

// Callers that need the hits by distance must sort them.
std::vector<RaycastHit> PhysicsSimulation::CastAll(Vec3 origin, float radius, Vec3 direction,
                                                   float distance, QueryFilter filter) {
    std::vector<RaycastHit> hits;
    for (const auto& [entry, hit] :
         Cast(origin, radius, direction, distance, filter, CastMode::All))
        hits.push_back(hit);
    return hits;
}

}  // namespace Engine
