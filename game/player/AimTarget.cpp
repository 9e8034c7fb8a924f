#include "game/player/AimTarget.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerController.h"

namespace Brisklet {

std::optional<AimAngles> AimAnglesTowards(const PlayerController& player, Engine::Vec3 point) {
    const Engine::Object* arm = player.Arm.Get();
    if (!arm) return std::nullopt;
    // In the frame of the arm's parent, where its local angles are measured.
    const Engine::Object* parent = arm->Parent();
    const Engine::Vec3 world = point - arm->GetTransform().Position();
    const Engine::Vec3 local =
        parent ? glm::inverse(parent->GetTransform().Rotation()) * world : world;
    const float flat = std::hypot(local.x, local.z);
    if (flat <= 1e-6f && std::abs(local.y) <= 1e-6f) return std::nullopt;
    // Yaw turns about the up axis from +z towards +x; a positive pitch looks down.
    return AimAngles{glm::degrees(std::atan2(local.x, local.z)),
                     glm::degrees(std::atan2(-local.y, flat))};
}

Engine::Vec3 AimPointOf(const Engine::Object& object) {
    bool any = false;
    Engine::Bounds all;
    for (const Engine::Collider* collider : object.GetComponentsInChildren<Engine::Collider>()) {
        if (!collider->Enabled()) continue;
        const Engine::Bounds bounds = collider->WorldBounds();
        all.Min = any ? glm::min(all.Min, bounds.Min) : bounds.Min;
        all.Max = any ? glm::max(all.Max, bounds.Max) : bounds.Max;
        any = true;
    }
    return any ? all.Center() : object.GetTransform().Position();
}

}  // namespace Brisklet
