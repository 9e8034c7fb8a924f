#include "game/world/BloodStain.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameTypes.h"
#include "game/core/LayerHelper.h"
#include "game/world/WorldLinks.h"

namespace {

constexpr float Lift = 0.01f;  // above the surface, so it does not flicker into it

// The turn that stands the stain's up on the surface's normal.
Engine::Quat UpTo(Engine::Vec3 normal) {
    const Engine::Vec3 up(0, 1, 0);
    const Engine::Vec3 axis = glm::cross(up, normal);
    if (glm::length(axis) < 1e-5f) return Engine::Quat(1, 0, 0, 0);
    return glm::angleAxis(std::acos(std::clamp(glm::dot(up, normal), -1.0f, 1.0f)),
                          glm::normalize(axis));
}

}  // namespace

void BloodStain::Describe(Engine::ComponentType<BloodStain>& type) {
    type.Field("Reach", &BloodStain::Reach)
        .Field("StaySeconds", &BloodStain::StaySeconds)
        .Field("FadeSeconds", &BloodStain::FadeSeconds);
}

void BloodStain::OnStart() {
    Engine::Object& self = GetObject();
    const uint32_t surfaces = static_cast<uint32_t>(
        Brisklet::LayerHelper::Or({Brisklet::Layer::Ground, Brisklet::Layer::Obstacle}));
    const auto below = Engine::PhysicsWorld::Of(GetApp()).RayCast(
        GetTransform().Position(), Engine::Vec3(0, -1, 0), Reach, surfaces,
        Engine::QueryTriggers::Ignore);
    if (!below) return GetScene().Destroy(self);
    // Out of the spray that spawned it, so it outlives it, and gone with the level.
    self.SetParent(World::LevelRoot(), true);
    GetTransform().SetPositionAndRotation(below->Point + below->Normal * Lift, UpTo(below->Normal));
    m_Scale = GetTransform().LocalScale();
}

void BloodStain::OnFrame() {
    m_Age += GetApp().GetTime().DeltaTime();
    const float fading = m_Age - StaySeconds;
    if (fading <= 0) return;
    if (fading >= FadeSeconds) return GetScene().Destroy(GetObject());
    GetTransform().SetLocalScale(m_Scale * (1 - fading / FadeSeconds));
}
