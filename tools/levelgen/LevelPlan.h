#pragma once
// What the generator decides for one level, before it is written as a template:
// the blocks and characters it places and the level's own settings.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/levels/ArmRotation.h"

namespace Brisklet::LevelGen {

// One copy of a block template, standing upright and turned about Y.
struct Placement {
    Placement() = default;
    Placement(std::string templatePath, std::string name, Engine::Vec3 position, float yaw)
        : Template(std::move(templatePath)), Name(std::move(name)), Position(position), Yaw(yaw) {}

    std::string Template;  // "Prefabs/Blocks/Crate"
    std::string Name;
    Engine::Vec3 Position{0};
    float Yaw = 0;  // degrees
};

// The look of a place: the sky from Horizon to Zenith and the haze over the
// distance (colours as red, green, blue; metres from the camera).
struct SkyLook {
    Engine::Vec3 Zenith{0}, Horizon{0}, Fog{0};
    float FogStart = 0, FogEnd = 0;
};

// A gun whose camera fields of view the level overrides.
struct GunFov {
    std::string GunType;  // as authored: "Sniper"
    float CrosshairCameraFOV = 0;
    float DefaultCameraFOV = 0;
};

struct LevelPlan {
    int Number = 0;
    Brisklet::ArmRotation ArmRotation = Brisklet::ArmRotation::TopDown;
    std::vector<Placement> Blocks;
    std::vector<Placement> Obstacles;
    std::vector<Placement> Hostages;
    std::vector<Placement> Zombies;
    std::vector<Placement> Props;  // those that react to shots
    Engine::Vec3 ZombieDestination{0};
    // Set: the hostages run for this point when a zombie comes close.
    std::optional<Engine::Vec3> EscapePoint;
    std::vector<GunFov> GunOverrides;
    std::optional<Engine::Vec3> LightRotation;  // set: the level turns the sun
    std::optional<SkyLook> Sky;                 // set: the place's own sky and haze
};

}  // namespace Brisklet::LevelGen
