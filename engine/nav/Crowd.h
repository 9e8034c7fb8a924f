#pragma once
// The agents walking one navigation mesh (DetourCrowd): steering along their
// paths, avoiding each other, kept on the mesh. Agents live in numbered slots.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavPath.h"

namespace Engine {

// Metres, seconds.
struct CrowdAgentParams {
    float Radius = 0.5f;
    float Height = 2.0f;
    float MaxSpeed = 3.5f;
    float MaxAcceleration = 8.0f;
};

class Crowd {
public:
    // How far from the mesh an agent may be placed or warped (m).
    static constexpr float PlacementDistance = 2.0f;

    Crowd(std::shared_ptr<const NavMesh> mesh, int capacity);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    const NavMesh& Mesh() const { return *m_Mesh; }
    int Capacity() const { return m_Capacity; }
    bool Full() const { return m_Count == m_Capacity; }

    // A standing agent at the mesh point nearest to `position`; -1 when the
    // crowd is full or no mesh point is within PlacementDistance.
    int Add(Vec3 position, const CrowdAgentParams& params);
    void Remove(int slot);
    // Every frame before Update: the agent's settings, and how it steers now.
    void SetParams(int slot, const CrowdAgentParams& params);
    // Puts the agent at the mesh point nearest to `position`, standing, without
    // a path; false (and nothing changes) when no mesh point is near.
    bool Warp(int slot, Vec3 position);

    // From the agent's position to the mesh point nearest to `target`.
    NavPath CalculatePath(int slot, Vec3 target) const;
    // Walks the agent along `path` from where it stands on it; a path that
    // does not pass the agent, or is from another mesh, is planned again to
    // its end. False for a path without corners.
    bool SetPath(int slot, const NavPath& path);
    // Drops the path and stands still at once.
    void Halt(int slot);

    void Update(float dt);

    Vec3 Position(int slot) const;
    Vec3 Velocity(int slot) const;
    bool HasPath(int slot) const;
    // The agent's position, then the turning points to its path's end.
    std::vector<Vec3> Corners(int slot) const;
    // Whether the path's end is at most `distance` metres ahead along the path.
    bool EndWithin(int slot, float distance) const;

private:
    struct Impl;
    std::shared_ptr<const NavMesh> m_Mesh;
    std::unique_ptr<Impl> m_Impl;
    int m_Capacity;
    int m_Count = 0;
    // Updates so far, which take the agents' turns at costly steps.
    uint64_t m_Updates = 0;
};

}  // namespace Engine
