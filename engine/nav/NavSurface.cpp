/*
 * Turns the colliders under an object into a navigation mesh and hands it to the App's Navigation.
 * Build() gathers the triangles, hashes them with the settings into a key, takes the mesh baked
 * under that key or else runs the builder, and publishes the result only while the surface is
 * active. OnEnable and OnDisable publish and withdraw the stored mesh, so enabling the surface
 * again needs no new build.
 */
#include "engine/nav/NavSurface.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/nav/NavBakes.h"
#include "engine/nav/NavMeshBuilder.h"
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
    return {AgentRadius, AgentHeight, MaxSlope, StepHeight, CellSize, CellHeight};
}

NavGeometry NavSurface::CollectGeometry() const {
    // Unsigned so that the shift below brings in zeros. With the default mask ~(1 << 17), shifting
    // by 17 leaves bit 0 clear, so a collider on layer 17 is skipped.
    const auto mask = static_cast<uint32_t>(LayerMask);
    NavGeometry geometry;
    for (const Collider* collider : GetObject().GetComponentsInChildren<Collider>()) {
        const auto layer = static_cast<uint32_t>(collider->GetObject().Layer());
        if (!collider->Enabled() || collider->IsTrigger() || !((mask >> layer) & 1u)) continue;
        collider->AppendWorldTriangles(geometry.Vertices, geometry.Indices);
    }
    return geometry;
}

bool NavSurface::Build() {
    NavMeshBuilder builder(Settings());
    const NavGeometry geometry = CollectGeometry();
    const uint64_t key = builder.Key(geometry);
    NavBakes::Found baked = NavBakes::Of(GetApp()).Load(key);
    std::shared_ptr<NavMesh> mesh = std::move(baked.Mesh);
    const bool fromBake = mesh != nullptr;
    if (fromBake) {
        Log::Debug("navigation surface '{}': loaded the bake {} (key {:016x})", GetObject().Path(),
                   baked.File.generic_string(), key);
    } else {
        mesh = builder.Build(geometry);
        if (!mesh) {
            Log::Error("navigation surface '{}': {}", GetObject().Path(), builder.Error());
            return false;
        }
        Log::Debug("navigation surface '{}': built the mesh, no bake has its key {:016x}",
                   GetObject().Path(), key);
    }
    // Reached only with a mesh in hand: a failed build has returned above, leaving the previous
    // mesh, its key and its flag in step with each other.
    m_MeshFromBake = fromBake;
    m_MeshKey = key;
    m_Mesh = std::move(mesh);
    // An inactive surface just holds the mesh; OnEnable publishes it later.
    if (IsActiveAndEnabled()) Navigation::Of(GetApp()).SetMesh(m_Mesh);
    return true;
}

void NavSurface::ClearMesh() {
    // Comes before the reset because RemoveMesh needs the mesh itself to tell whether it is still
    // the current one.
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
    if (m_Mesh) Navigation::Of(GetApp()).RemoveMesh(*m_Mesh);
}

}  // namespace Engine
