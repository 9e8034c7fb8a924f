#include "tools/levelgen/Framing.h"

#include <cmath>

#include "tools/levelgen/Layout.h"

namespace Brisklet::LevelGen {

namespace {

// The game scene's player rig: the arm turns about a pivot above the player's
// feet, and the camera sits a little behind that pivot on the arm. The pitch
// is the arm's pose at the start of a level.
constexpr Engine::Vec3 ArmPivot{0, 1.6f, 0};
constexpr Engine::Vec3 CameraOnArm{0, 0, -0.4f};

float StartPitch(Brisklet::ArmRotation pose) {
    return pose == Brisklet::ArmRotation::Plain ? 8.0f : 22.0f;
}

}  // namespace

Engine::Vec3 StartViewportPoint(Engine::Vec3 point, Brisklet::ArmRotation pose, float aspect) {
    const Engine::Quat rotation = Engine::EulerToQuat({StartPitch(pose), 0, 0});
    const Engine::Vec3 camera = PlayerPosition + ArmPivot + rotation * CameraOnArm;
    const Engine::Vec3 local = glm::inverse(rotation) * (point - camera);
    const float halfHeight = std::tan(glm::radians(StartFieldOfView) / 2);
    const float depth = local.z != 0 ? local.z : 1e-6f;
    return {local.x / (halfHeight * aspect) / depth * 0.5f + 0.5f,
            local.y / halfHeight / depth * 0.5f + 0.5f, local.z};
}

bool IsFramed(Engine::Vec3 point, Brisklet::ArmRotation pose, float aspect) {
    const Engine::Vec3 viewport = StartViewportPoint(point, pose, aspect);
    return viewport.z > 0 && viewport.x >= HudMarginX && viewport.x <= 1 - HudMarginX &&
           viewport.y >= HudMarginBottom && viewport.y <= 1 - HudMarginTop;
}

bool IsCharacterFramed(Engine::Vec3 feet, Brisklet::ArmRotation pose, float aspect) {
    return IsFramed(feet, pose, aspect) &&
           IsFramed(feet + Engine::Vec3(0, CharacterHeight, 0), pose, aspect);
}

}  // namespace Brisklet::LevelGen
