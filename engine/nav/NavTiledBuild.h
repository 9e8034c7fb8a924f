#pragma once
// Builds a navigation mesh a tile at a time, so that a build while a level
// plays (ground changed under the agents) is spread over frames, a tile each,
// instead of holding one frame up for the whole level. The level is cut into
// squares of TileCells cells; each is built from the triangles around it, the
// tiles joining at their edges. The result is a mesh of several tiles: the
// same ground as a NavMeshBuilder build, its polygons cut at the tile edges.

#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"

namespace Engine {

class NavTiledBuild {
public:
    // Cells along a tile's side: a tile takes about a millisecond on a desktop core.
    static constexpr int TileCells = 48;

    // Fails at once (Failed, Error) on settings out of range or malformed geometry.
    NavTiledBuild(NavBuildSettings settings, NavGeometry geometry);
    ~NavTiledBuild();
    NavTiledBuild(const NavTiledBuild&) = delete;
    NavTiledBuild& operator=(const NavTiledBuild&) = delete;

    int TileCount() const;
    // Every tile built, or the build failed.
    bool Done() const;
    bool Failed() const { return !m_Error.empty(); }
    const std::string& Error() const { return m_Error; }
    // Builds the next tile.
    void Step();
    // Once Done: the mesh of the tiles, taken over; nullptr when the build failed
    // or nothing was walkable (Error says which).
    std::shared_ptr<NavMesh> TakeMesh();

private:
    struct State;
    std::unique_ptr<State> m_State;
    std::string m_Error;
};

}  // namespace Engine
