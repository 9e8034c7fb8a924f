#pragma once
// Where the player must turn to look at a point in the world: the arm's yaw
// and pitch in degrees, before the level's limits. The camera sits on the
// arm's own forward line, so the arm's pivot looking at the point means the
// view centre rests on it.

#include <optional>

#include "engine/core/Math.h"

namespace Engine {
class Object;
}

namespace Brisklet {

class PlayerController;

struct AimAngles {
    float Yaw = 0;
    float Pitch = 0;
};

// None without an arm or for a point at the pivot itself.
std::optional<AimAngles> AimAnglesTowards(const PlayerController& player, Engine::Vec3 point);

// The middle of what can be shot of an object: the centre of its colliders'
// bounds, or its position when it has none.
Engine::Vec3 AimPointOf(const Engine::Object& object);

}  // namespace Brisklet
