#include "engine/nav/Crowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>
#include <new>

#include <glm/gtc/type_ptr.hpp>

#include "engine/nav/NavMeshImpl.h"

namespace Engine {

namespace {

struct CrowdDeleter {
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

// Widest agent the crowd sizes its neighbour grid and search boxes for (m);
// wider agents still work, only less efficiently.
constexpr float MaxAgentRadius = 1.0f;
// Steering looks this many radii around an agent for neighbours and walls and
// shortcuts its path this many radii ahead; separation pushes this hard. A
// short neighbour range keeps a crowd cheap and lets agents close in on a
// standing one.
constexpr float CollisionRangeRadii = 6.0f;
constexpr float PathOptimizationRangeRadii = 30.0f;
constexpr float SeparationWeight = 2.0f;
// Those ranges for an agent of no radius (m).
constexpr float MinSteeringRadius = 0.1f;
constexpr unsigned char SteeringFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                        DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS |
                                        DT_CROWD_OPTIMIZE_TOPO;
// This many radii (and at least FinalApproachDistance) from the end of its
// path an agent stops avoiding and keeping clear of others and heads straight
// in; avoidance would stall one whose end lies against a wall (the nearest
// point of a partial path always does), and separation would hold it off an
// agent standing at its end. Bodies still never overlap.
constexpr float FinalApproachRadii = 2.0f;
constexpr float FinalApproachDistance = 1.0f;
// An agent looks for a shortcut along its path (a ray over the mesh) every this
// many frames, the crowd's agents in turn; corridors bent by steering straighten
// a few frames later, for a quarter of the cost.
constexpr int ShortcutInterval = 4;

// How an agent steers: with nobody within its neighbour range there is nothing
// to avoid, so it skips the costly velocity sampling; nor does one standing
// (without a path, or stopped: a zombie biting), which has nowhere to go and
// is only kept clear of by the others and pushed apart from those it overlaps.
enum class Steering { Crowded, Alone, FinalApproach, Standing };

dtCrowdAgentParams ToDetour(const CrowdAgentParams& p, Steering steering, bool shortcut) {
    dtCrowdAgentParams params{};
    params.radius = p.Radius;
    params.height = p.Height;
    params.maxAcceleration = p.MaxAcceleration;
    params.maxSpeed = p.MaxSpeed;
    const float steeringRadius = std::max(p.Radius, MinSteeringRadius);
    params.collisionQueryRange = steeringRadius * CollisionRangeRadii;
    params.pathOptimizationRange = steeringRadius * PathOptimizationRangeRadii;
    params.separationWeight = SeparationWeight;
    switch (steering) {
        case Steering::Crowded:
            params.updateFlags = SteeringFlags;
            break;
        case Steering::Alone:
            params.updateFlags = SteeringFlags & ~DT_CROWD_OBSTACLE_AVOIDANCE;
            break;
        case Steering::FinalApproach:
        case Steering::Standing:
            params.updateFlags =
                SteeringFlags & ~(DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION);
            break;
    }
    if (!shortcut) params.updateFlags &= ~DT_CROWD_OPTIMIZE_VIS;
    return params;
}

}  // namespace

struct Crowd::Impl {
    std::unique_ptr<dtCrowd, CrowdDeleter> Detour;
    const NavMesh::Impl& Mesh;

    dtCrowdAgent& Agent(int slot) const { return *Detour->getEditableAgent(slot); }

    void Install(int slot, const std::vector<uint64_t>& polygons, std::size_t first,
                 Vec3 end) const {
        const std::vector<dtPolyRef> corridor(polygons.begin() + static_cast<std::ptrdiff_t>(first),
                                              polygons.end());
        dtCrowdAgent& agent = Agent(slot);
        agent.corridor.setCorridor(glm::value_ptr(end), corridor.data(),
                                   static_cast<int>(corridor.size()));
        agent.targetRef = corridor.back();
        dtVcopy(agent.targetPos, glm::value_ptr(end));
        agent.targetState = DT_CROWDAGENT_TARGET_VALID;
        agent.targetPathqRef = DT_PATHQ_INVALID;
        agent.targetReplan = false;
        agent.targetReplanTime = 0;
        agent.partial = false;
    }

    // Where along `path` the agent stands, if the path is one it can take over as it is.
    bool FindOnPath(const dtCrowdAgent& agent, const NavPath& path, std::size_t& first) const {
        const std::vector<uint64_t>& polygons = path.Polygons();
        if (path.MeshId() != Mesh.Id) return false;
        for (uint64_t polygon : polygons)
            if (!Mesh.Mesh->isValidPolyRef(static_cast<dtPolyRef>(polygon))) return false;
        const auto at = std::find(polygons.begin(), polygons.end(), agent.corridor.getFirstPoly());
        first = static_cast<std::size_t>(at - polygons.begin());
        return at != polygons.end() &&
               polygons.size() - first <= static_cast<std::size_t>(MaxPathPolygons);
    }
};

Crowd::Crowd(std::shared_ptr<const NavMesh> mesh, int capacity)
    : m_Mesh(std::move(mesh)),
      m_Impl(std::make_unique<Impl>(
          Impl{std::unique_ptr<dtCrowd, CrowdDeleter>(dtAllocCrowd()), m_Mesh->Detail()})),
      m_Capacity(capacity) {
    if (!m_Impl->Detour ||
        !m_Impl->Detour->init(capacity, MaxAgentRadius, m_Mesh->Detail().Mesh.get()))
        throw std::bad_alloc();
    // Detour's low avoidance quality: one refinement of the sampled velocities
    // instead of two. Crowds still part round each other, and a couple of
    // hundred agents cost a fraction less.
    dtObstacleAvoidanceParams avoidance = *m_Impl->Detour->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    m_Impl->Detour->setObstacleAvoidanceParams(0, &avoidance);
}

Crowd::~Crowd() = default;

int Crowd::Add(Vec3 position, const CrowdAgentParams& params) {
    dtPolyRef polygon = 0;
    Vec3 point;
    if (Full() || !m_Impl->Mesh.Nearest(position, PlacementDistance, polygon, point)) return -1;
    const dtCrowdAgentParams detourParams = ToDetour(params, Steering::Crowded, true);
    const int slot = m_Impl->Detour->addAgent(glm::value_ptr(point), &detourParams);
    if (slot >= 0) ++m_Count;
    return slot;
}

void Crowd::Remove(int slot) {
    m_Impl->Detour->removeAgent(slot);
    --m_Count;
}

void Crowd::SetParams(int slot, const CrowdAgentParams& params) {
    Steering steering = Steering::Crowded;
    if (!HasPath(slot) || params.MaxSpeed <= 0)
        steering = Steering::Standing;
    else if (EndWithin(slot, std::max(FinalApproachRadii * params.Radius, FinalApproachDistance)))
        steering = Steering::FinalApproach;
    else if (m_Impl->Agent(slot).nneis == 0)
        steering = Steering::Alone;
    const bool shortcut = (m_Updates + slot) % ShortcutInterval == 0;
    const dtCrowdAgentParams detourParams = ToDetour(params, steering, shortcut);
    m_Impl->Detour->updateAgentParameters(slot, &detourParams);
}

bool Crowd::Warp(int slot, Vec3 position) {
    dtPolyRef polygon = 0;
    Vec3 point;
    if (!m_Impl->Mesh.Nearest(position, PlacementDistance, polygon, point)) return false;
    Halt(slot);
    dtCrowdAgent& agent = m_Impl->Agent(slot);
    agent.corridor.reset(polygon, glm::value_ptr(point));
    agent.boundary.reset();
    agent.topologyOptTime = 0;
    agent.nneis = 0;
    agent.ncorners = 0;
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    dtVcopy(agent.npos, glm::value_ptr(point));
    return true;
}

NavPath Crowd::CalculatePath(int slot, Vec3 target) const {
    const dtCrowdAgent& agent = m_Impl->Agent(slot);
    return m_Impl->Mesh.FindPath(agent.corridor.getFirstPoly(), ToVec3(agent.npos), target);
}

bool Crowd::SetPath(int slot, const NavPath& path) {
    if (path.Corners().empty()) return false;
    std::size_t first = 0;
    if (m_Impl->FindOnPath(m_Impl->Agent(slot), path, first)) {
        m_Impl->Install(slot, path.Polygons(), first, path.Corners().back());
        return true;
    }
    const NavPath planned = CalculatePath(slot, path.Corners().back());
    if (planned.Corners().empty()) return false;
    m_Impl->Install(slot, planned.Polygons(), 0, planned.Corners().back());
    return true;
}

void Crowd::Halt(int slot) {
    m_Impl->Detour->resetMoveTarget(slot);
    dtCrowdAgent& agent = m_Impl->Agent(slot);
    dtVset(agent.vel, 0, 0, 0);
    dtVset(agent.nvel, 0, 0, 0);
    dtVset(agent.dvel, 0, 0, 0);
    agent.desiredSpeed = 0;
}

void Crowd::Update(float dt) {
    m_Impl->Detour->update(dt, nullptr);
    ++m_Updates;
}

Vec3 Crowd::Position(int slot) const {
    return ToVec3(m_Impl->Agent(slot).npos);
}

Vec3 Crowd::Velocity(int slot) const {
    return ToVec3(m_Impl->Agent(slot).vel);
}

bool Crowd::HasPath(int slot) const {
    switch (m_Impl->Agent(slot).targetState) {
        case DT_CROWDAGENT_TARGET_VALID:
        case DT_CROWDAGENT_TARGET_REQUESTING:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
            return true;
        default:
            return false;
    }
}

std::vector<Vec3> Crowd::Corners(int slot) const {
    if (!HasPath(slot)) return {};
    const dtCrowdAgent& agent = m_Impl->Agent(slot);
    const dtPathCorridor& corridor = agent.corridor;
    float points[(MaxPathPolygons + 1) * 3];
    int count = 0;
    m_Impl->Mesh.Query->findStraightPath(agent.npos, corridor.getTarget(), corridor.getPath(),
                                         corridor.getPathCount(), points, nullptr, nullptr, &count,
                                         MaxPathPolygons + 1);
    std::vector<Vec3> corners;
    for (int i = 0; i < count; ++i) corners.push_back(ToVec3(points + 3 * i));
    return corners;
}

bool Crowd::EndWithin(int slot, float distance) const {
    const dtCrowdAgent& agent = m_Impl->Agent(slot);
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID) return false;
    // The crowd keeps the next few corners; only a longer way needs the whole path.
    float ahead = 0;
    Vec3 from = ToVec3(agent.npos);
    for (int i = 0; i < agent.ncorners; ++i) {
        const Vec3 corner = ToVec3(agent.cornerVerts + 3 * i);
        ahead += glm::distance(from, corner);
        if (ahead > distance) return false;
        from = corner;
    }
    if (agent.ncorners == 0 || agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END)
        return true;
    return PolylineLength(Corners(slot)) <= distance;
}

}  // namespace Engine
