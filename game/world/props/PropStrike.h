#pragma once
// What a bullet and a blast both do to the prop a collider belongs to, chosen
// by the collider's layer: a breakable breaks, an explosive goes off, an oil
// stain catches fire and a barricade block falls.

#include "engine/core/Math.h"
#include "game/core/GameTypes.h"

namespace Engine {
class Object;
}

namespace Props {

enum class Strike { Bullet, Blast };

// `point` is where the projectile struck and `direction` the way it flew.
// False when the layer is none of these props'.
bool StrikeProp(Engine::Object& object, Brisklet::Layer layer, Engine::Vec3 point,
                Engine::Vec3 direction, Strike strike);

}  // namespace Props
