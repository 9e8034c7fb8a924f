#pragma once
// Builds the navigation mesh of the level below its object: from every enabled,
// non-trigger collider on this object and its active descendants whose layer is
// in LayerMask, with the build settings below (see NavBuildSettings.h for their
// units, limits and defaults). The mesh goes to the App's Navigation while the
// surface is enabled; disabling the surface takes it away again.
//
// A build first looks for a bake of exactly this geometry and these settings
// (NavBakes.h) and loads it when there is one; only otherwise does it run the
// builder. Which of the two it did is logged at debug level.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"

namespace Engine {

template <class T>
class ComponentType;

class NavSurface : public Component {
public:
    // The layer the game keeps for objects agents must not walk on.
    static constexpr int NotNavigableLayer = 17;

    // Bit n includes layer n. Every layer but NotNavigableLayer by default.
    int32_t LayerMask = ~(1 << NotNavigableLayer);
    float AgentRadius = DefaultNavBuildSettings.AgentRadius;
    float AgentHeight = DefaultNavBuildSettings.AgentHeight;
    float MaxSlope = DefaultNavBuildSettings.MaxSlope;
    float StepHeight = DefaultNavBuildSettings.StepHeight;
    float CellSize = DefaultNavBuildSettings.CellSize;
    float CellHeight = DefaultNavBuildSettings.CellHeight;
    // Build once when the level starts (before its first frame).
    bool BuildOnStart = true;

    static void Describe(ComponentType<NavSurface>& type);

    NavBuildSettings Settings() const;
    // The triangles a build would use now.
    NavGeometry CollectGeometry() const;

    // Builds now (or loads the bake of what it would build from), replacing this
    // surface's mesh; agents re-attach to the new one. On failure (nothing to
    // build from, nothing walkable, bad settings) it logs why, keeps the
    // previous mesh and returns false.
    bool Build();
    // The last mesh built; nullptr before a build succeeds.
    const NavMesh* Mesh() const { return m_Mesh.get(); }
    // The key of what the mesh was made from (NavMeshBuilder::Key), and whether
    // a bake gave it; 0 and false without a mesh.
    uint64_t MeshKey() const { return m_MeshKey; }
    bool MeshFromBake() const { return m_MeshFromBake; }
    // Takes the mesh away from the surface and from the navigation.
    void ClearMesh();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const NavMesh> m_Mesh;
    uint64_t m_MeshKey = 0;
    bool m_MeshFromBake = false;
};

}  // namespace Engine
