#pragma once
// The App's navigation: the mesh agents walk on, the crowd that moves them and
// queries over the mesh. Its animation pass steps the crowd by the frame's
// scaled time (nothing moves at time scale 0) and writes every agent's
// position, and its facing while it moves.
//
// One mesh at a time: the last one set (usually by a NavSurface). Setting
// another re-attaches every enabled agent to it, each at the new mesh point
// nearest to where it stood, walking again to the destination it had.

#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavPath.h"

namespace Engine {

class Crowd;
class NavAgent;

class Navigation : public Module {
public:
    ModuleRank Rank() const override { return ModuleRank::Navigation; }
    // Finds the App's navigation, installing it on first use.
    static Navigation& Of(App& app);

    Navigation();
    ~Navigation() override;

    // nullptr takes the mesh away; agents then stand where they are.
    void SetMesh(std::shared_ptr<const NavMesh> mesh);
    // Takes `mesh` away if it is the current one.
    void RemoveMesh(const NavMesh& mesh);
    const NavMesh* Mesh() const { return m_Mesh.get(); }

    // The queries of the current mesh; without one they fail.
    bool SamplePosition(Vec3 point, float maxDistance, Vec3& out) const;
    bool CalculatePath(Vec3 from, Vec3 to, NavPath& out) const;
    // The current mesh's polygon edges as a line list (see NavMesh::EdgeLines).
    std::vector<Vec3> DebugLines() const;

    void OnAnimate(App& app) override;

private:
    friend class NavAgent;
    void Register(NavAgent& agent);
    void Unregister(NavAgent& agent);
    // Puts a registered agent that is off the mesh into the crowd, growing it when full.
    void Place(NavAgent& agent);
    // A new crowd over the current mesh, with room to spare, and every agent placed on it again.
    void RebuildCrowd();

    std::shared_ptr<const NavMesh> m_Mesh;
    std::unique_ptr<Crowd> m_Crowd;
    std::vector<NavAgent*> m_Agents;  // enabled ones, in the order they were enabled
};

}  // namespace Engine
