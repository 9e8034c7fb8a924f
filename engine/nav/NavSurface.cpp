/*
 * Gathers the collider triangles below an object, gets a navigation mesh for them and hands it to
 * the App's Navigation while the surface is active. Both ways of building first look for a bake
 * under the key of geometry and settings; without one, the mesh is built at once, or step by step
 * over frames in a sequence. A new mesh comes into use only through Adopt, so a failed build
 * leaves the old one in place.
 */
#include "engine/nav/NavSurface.h"

#include <utility>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/nav/NavBakes.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavTiledBuild.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"

namespace Engine {

void NavSurface::Describe(ComponentType<NavSurface>& type) {
    type.Field("LayerMask", &NavSurface::LayerMask)
        .Field("AgentRadius", &NavSurface::AgentRadius)
        .Field("AgentHeight", &NavSurface::AgentHeight)
        .Field("MaxSlope", &NavSurface::MaxSlope)
        .Field("StepHeight", &NavSurface::StepHeight)
        .Field("CellSize", &NavSurface::CellSize)
        .Field("CellHeight", &NavSurface::CellHeight)
        .Field("BuildOnStart", &NavSurface::BuildOnStart);
}

NavBuildSettings NavSurface::Settings() const {
    // Filled by position: the order must be that of NavBuildSettings, and as all six are floats a
    // swapped pair would still compile.
    return {AgentRadius, AgentHeight, MaxSlope, StepHeight, CellSize, CellHeight};
}

NavGeometry NavSurface::CollectGeometry() const {
    const auto mask = static_cast<uint32_t>(LayerMask);
    NavGeometry geometry;
    for (const Collider* collider : GetObject().GetComponentsInChildren<Collider>()) {
        const auto layer = static_cast<uint32_t>(collider->GetObject().Layer());
        // The default mask has only bit 17 clear, so for a collider on layer 17 the shift leaves a
        // 0 in the lowest bit and it is left out.
        if (!collider->Enabled() || collider->IsTrigger() || !((mask >> layer) & 1u)) continue;
        collider->AppendWorldTriangles(geometry.Vertices, geometry.Indices);
    }
    return geometry;
}

bool NavSurface::LoadBake(uint64_t key) {
    NavBakes::Found baked = NavBakes::Of(GetApp()).Load(key);
    if (!baked.Mesh) return false;
    Log::Debug("navigation surface '{}': loaded the bake {} (key {:016x})", GetObject().Path(),
               baked.File.generic_string(), key);
    Adopt(std::move(baked.Mesh), key, true);
    return true;
}

void NavSurface::Adopt(std::shared_ptr<NavMesh> mesh, uint64_t key, bool fromBake) {
    m_MeshFromBake = fromBake;
    m_MeshKey = key;
    m_Mesh = std::move(mesh);
    // An inactive surface just keeps the mesh; OnEnable hands it over later.
    if (IsActiveAndEnabled()) Navigation::Of(GetApp()).SetMesh(m_Mesh);
}

bool NavSurface::Build() {
    NavMeshBuilder builder(Settings());
    const NavGeometry geometry = CollectGeometry();
    const uint64_t key = builder.Key(geometry);
    if (LoadBake(key)) return true;
    std::shared_ptr<NavMesh> mesh = builder.Build(geometry);
    if (!mesh) {
        Log::Error("navigation surface '{}': {}", GetObject().Path(), builder.Error());
        return false;
    }
    Log::Debug("navigation surface '{}': built the mesh, no bake has its key {:016x}",
               GetObject().Path(), key);
    Adopt(std::move(mesh), key, false);
    return true;
}

void NavSurface::BuildOverFrames(std::function<void()> built) {
    // Only the running build is dropped. Its callbacks stay in m_Built and run once this call's
    // mesh is in use.
    StopSequence(m_TiledBuild);
    if (built) m_Built.push_back(std::move(built));
    NavGeometry geometry = CollectGeometry();
    const uint64_t key = NavMeshBuilder(Settings()).Key(geometry);
    if (LoadBake(key)) {
        // The member is emptied before the first callback runs, so one that calls BuildOverFrames
        // again does not change the list being walked.
        for (const auto& callback : std::exchange(m_Built, {})) callback();
        return;
    }
    m_TiledBuild = StartSequence(
        BuildTiles(std::make_shared<NavTiledBuild>(Settings(), std::move(geometry)), key));
}

Sequence NavSurface::BuildTiles(std::shared_ptr<NavTiledBuild> build, uint64_t key) {
    for (;;) {
        build->Step();
        // Tested before waiting, so the mesh is adopted in the same frame as the last step.
        if (build->Done()) break;
        co_await NextFrame();
    }
    std::shared_ptr<NavMesh> mesh = build->TakeMesh();
    if (!mesh) {
        Log::Error("navigation surface '{}': {}", GetObject().Path(), build->Error());
        // Otherwise these callbacks would run after some later build that succeeds.
        m_Built.clear();
        co_return;
    }
    Log::Debug("navigation surface '{}': built the mesh in {} tiles, no bake has its key {:016x}",
               GetObject().Path(), build->TileCount(), key);
    Adopt(std::move(mesh), key, false);
    for (const auto& callback : std::exchange(m_Built, {})) callback();
}

void NavSurface::ClearMesh() {
    // Must come before the reset, as RemoveMesh is given the mesh itself. An inactive surface has
    // nothing to take back.
    if (m_Mesh && IsActiveAndEnabled()) Navigation::Of(GetApp()).RemoveMesh(*m_Mesh);
    m_Mesh.reset();
    m_MeshKey = 0;
    m_MeshFromBake = false;
}

void NavSurface::OnStart() {
    if (BuildOnStart) Build();
}

void NavSurface::OnEnable() {
    if (m_Mesh) Navigation::Of(GetApp()).SetMesh(m_Mesh);
}

void NavSurface::OnDisable() {
    // m_Mesh is kept, so enabling the surface again needs no new build.
    if (m_Mesh) Navigation::Of(GetApp()).RemoveMesh(*m_Mesh);
}

}  // namespace Engine
