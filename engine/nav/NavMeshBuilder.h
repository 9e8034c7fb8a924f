#pragma once
// Builds a navigation mesh from triangles (Recast voxelisation, then one
// Detour tile). Synchronous; a 60 m x 60 m level takes milliseconds.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"

namespace Engine {

class NavMeshBuilder {
public:
    // Islands of walkable ground smaller than this are dropped (m^2).
    static constexpr float MinRegionArea = 2.0f;
    // Regions smaller than this are merged into their neighbours (m^2).
    static constexpr float MergeRegionArea = 16.0f;
    // Longest polygon edge along a wall (m).
    static constexpr float MaxEdgeLength = 12.0f;
    // Grid cells (width x depth) one build may use; more is refused.
    static constexpr long long MaxCells = 4096LL * 4096LL;

    explicit NavMeshBuilder(NavBuildSettings settings = {}) : m_Settings(settings) {}

    const NavBuildSettings& Settings() const { return m_Settings; }

    // What a build of `geometry` is made from: a hash of its exact vertices and
    // triangles, of the settings, of the builder's own tuning and of the Detour
    // tile version. Equal keys build equal meshes, so a mesh baked under a key
    // stands in for the build (see NavBakes.h).
    uint64_t Key(const NavGeometry& geometry) const;

    // nullptr when the settings are out of range, the geometry is empty or
    // malformed, or nothing in it is walkable; Error() then says which.
    std::shared_ptr<NavMesh> Build(const NavGeometry& geometry);
    const std::string& Error() const { return m_Error; }

private:
    std::shared_ptr<NavMesh> Fail(std::string error);

    NavBuildSettings m_Settings;
    std::string m_Error;
};

}  // namespace Engine
