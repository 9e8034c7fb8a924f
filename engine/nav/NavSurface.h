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
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"

namespace Engine {

template <class T>
class ComponentType;
class NavTiledBuild;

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
    // The same, but a mesh no bake has is built a tile a frame (NavTiledBuild),
    // so that a rebuild while the level plays never holds a frame up; the old
    // mesh stays in use until the new one is whole. `built` runs once a mesh of
    // the ground as it is now (or as a later call found it) is in use. A later
    // call takes over the build; a failed one logs why, keeps the old mesh and
    // runs nothing.
    void BuildOverFrames(std::function<void()> built);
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
    // The bake of `key` made the surface's mesh, if there is one.
    bool LoadBake(uint64_t key);
    void Adopt(std::shared_ptr<NavMesh> mesh, uint64_t key, bool fromBake);
    Sequence BuildTiles(std::shared_ptr<NavTiledBuild> build, uint64_t key);

    std::shared_ptr<const NavMesh> m_Mesh;
    SequenceHandle m_TiledBuild;
    std::vector<std::function<void()>> m_Built;  // waiting for the tiled build
    uint64_t m_MeshKey = 0;
    bool m_MeshFromBake = false;
};

}  // namespace Engine
