#include "engine/nav/NavSurface.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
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
    std::shared_ptr<NavMesh> mesh = builder.Build(CollectGeometry());
    if (!mesh) {
        Log::Error("navigation surface '{}': {}", GetObject().Path(), builder.Error());
        return false;
    }
    m_Mesh = std::move(mesh);
    if (IsActiveAndEnabled()) Navigation::Of(GetApp()).SetMesh(m_Mesh);
    return true;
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
