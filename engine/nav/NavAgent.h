#pragma once
// An object that walks the navigation mesh. While enabled it stands on the mesh
// (placed at the mesh point nearest to it, within Crowd::PlacementDistance) and
// the navigation moves it: the object's position follows the agent and its
// facing turns towards its velocity at AngularSpeed. Disabling takes it off the
// mesh and forgets its destination. An agent farther from the mesh, or enabled
// while there is none, is off the mesh: it stays put and refuses destinations
// until a mesh appears near it or it is warped onto one.
//
// The authored fields are read every frame, so changing one takes effect at once.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavPath.h"

namespace Engine {

class Crowd;
class Navigation;
struct CrowdAgentParams;
template <class T>
class ComponentType;

class NavAgent : public Component {
public:
    // An authored value outside its range is reported with the object and the
    // field when the agent is created, and the field's default is used.
    // Top speed (m/s, 0 to 50).
    float Speed = 3.5f;
    // How fast it speeds up, brakes and swerves (m/s^2, 0 to 1000).
    float Acceleration = 8.0f;
    // How fast its facing turns (degrees/s, 0 to 36000).
    float AngularSpeed = 360.0f;
    // It stops once its destination is this close along its path (m, 0 to 100).
    float StoppingDistance = 0.0f;
    // Its size for keeping clear of other agents (m, 0 to 5). Walls keep their
    // distance through the surface's AgentRadius.
    float Radius = 0.5f;
    // (m, 0 to 20)
    float Height = 2.0f;

    // Arrival distance of an agent whose StoppingDistance is 0 (m).
    static constexpr float ArrivalTolerance = 0.05f;

    static void Describe(ComponentType<NavAgent>& type);

    bool IsOnNavMesh() const { return m_Slot >= 0; }

    // Walks to the mesh point nearest to `target`; when that cannot be
    // reached, to the reachable point nearest to it. False, and nothing
    // changes, when the agent is disabled or off the mesh or the target is
    // farther than NavMesh::PathEndSearchDistance from the mesh.
    bool SetDestination(Vec3 target);
    // The path SetDestination would take, from where the agent stands. True
    // only for a complete path; `out` also holds a partial one, and has
    // status None when the agent is off the mesh.
    bool CalculatePath(Vec3 target, NavPath& out) const;
    // Walks along a calculated path (complete or partial) from where the agent
    // now is on it; one it has left, or from before a rebuild, is planned
    // again to its end. False for a path with status None or an agent off the mesh.
    bool SetPath(const NavPath& path);
    // Forgets the destination and stops at once.
    void ResetPath();

    // Walking to a destination, not yet arrived.
    bool HasPath() const;
    // The agent's position, then the turning points to the end of its path;
    // empty without a path.
    std::vector<Vec3> PathCorners() const;
    // Metres along the path to its end; 0 without a path.
    float RemainingDistance() const;
    // World velocity (m/s).
    Vec3 Velocity() const;

    // A stopped agent brakes at Acceleration and holds its path until resumed.
    bool IsStopped() const { return m_Stopped; }
    void SetStopped(bool stopped) { m_Stopped = stopped; }

    // Jumps to the mesh point nearest to `position` (within
    // Crowd::PlacementDistance) and walks on to its destination from there;
    // false, and nothing changes, when no mesh point is near. An agent off the
    // mesh moves its object to `position` and is placed there if it can be;
    // a disabled one only moves its object. True when it is now on the mesh.
    bool Warp(Vec3 position);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;
    // Joins `crowd` where the object stands and resumes walking to its destination.
    void Attach(Crowd& crowd);
    void Detach();
    // After the crowd stepped: arrival, then the object's placement.
    void Follow(float dt);
    CrowdAgentParams Params() const;
    void SyncParams() const;
    // Plans again to the destination it had, or forgets it when that fails.
    void Resume();

    Crowd* m_Crowd = nullptr;
    int m_Slot = -1;
    bool m_HasDestination = false;
    Vec3 m_Destination{0};
    bool m_Stopped = false;
};

}  // namespace Engine
