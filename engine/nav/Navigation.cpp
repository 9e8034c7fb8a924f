/*
 * Owns the current mesh and the crowd over it, and keeps the registered agents attached to that
 * crowd. A crowd exists exactly while a mesh is set, since SetMesh rebuilds it on each change. On
 * a frame with time to step, OnAnimate has the agents sync their parameters, updates the crowd,
 * and only then lets the agents follow the result.
 */
#include "engine/nav/Navigation.h"

#include <algorithm>
#include <bit>

#include "engine/nav/Crowd.h"
#include "engine/nav/NavAgent.h"

namespace Engine {

namespace {
// Agents a crowd first has room for; it doubles when it fills up.
constexpr std::size_t InitialCrowdCapacity = 32;
}  // namespace

Navigation& Navigation::Of(App& app) {
    if (Navigation* navigation = app.FindModule<Navigation>()) return *navigation;
    return app.Install(std::make_unique<Navigation>());
}

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

void Navigation::SetMesh(std::shared_ptr<const NavMesh> mesh) {
    m_Mesh = std::move(mesh);
    RebuildCrowd();
}

void Navigation::RemoveMesh(const NavMesh& mesh) {
    // Compared by address, so a surface that withdraws a mesh already replaced by another leaves
    // the current one alone.
    if (m_Mesh.get() == &mesh) SetMesh(nullptr);
}

bool Navigation::SamplePosition(Vec3 point, float maxDistance, Vec3& out) const {
    return m_Mesh && m_Mesh->SamplePosition(point, maxDistance, out);
}

bool Navigation::CalculatePath(Vec3 from, Vec3 to, NavPath& out) const {
    if (m_Mesh) return m_Mesh->CalculatePath(from, to, out);
    out = {};
    return false;
}

std::vector<Vec3> Navigation::DebugLines() const {
    return m_Mesh ? m_Mesh->EdgeLines() : std::vector<Vec3>();
}

void Navigation::OnAnimate(App& app) {
    const float dt = app.GetTime().DeltaTime();
    if (!m_Crowd || dt <= 0) return;
    for (const NavAgent* agent : m_Agents) agent->SyncParams();
    m_Crowd->Update(dt);
    for (NavAgent* agent : m_Agents) agent->Follow(dt);
}

void Navigation::Register(NavAgent& agent) {
    m_Agents.push_back(&agent);
    Place(agent);
}

void Navigation::Unregister(NavAgent& agent) {
    agent.Detach();
    std::erase(m_Agents, &agent);
}

void Navigation::Place(NavAgent& agent) {
    if (!m_Crowd) return;
    if (m_Crowd->Full()) {
        // Register has already listed the agent, so the rebuild attaches it along with the others.
        RebuildCrowd();
    } else {
        agent.Attach(*m_Crowd);
    }
}

void Navigation::RebuildCrowd() {
    // Agents let go first, while the crowd they are attached to still exists.
    for (NavAgent* agent : m_Agents) agent->Detach();
    m_Crowd.reset();
    if (!m_Mesh) return;
    // Twice the agents, rounded up to a power of two and at least 32: when a 33rd agent finds 32
    // places taken, 66 rounds up to 128.
    const std::size_t capacity = std::bit_ceil(std::max(InitialCrowdCapacity, m_Agents.size() * 2));
    m_Crowd = std::make_unique<Crowd>(m_Mesh, static_cast<int>(capacity));
    for (NavAgent* agent : m_Agents) agent->Attach(*m_Crowd);
}

}  // namespace Engine
