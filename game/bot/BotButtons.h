#pragma once
// The buttons as the bot sees them on screen.

#include <optional>

#include "engine/core/Math.h"

namespace Engine {
class Object;
}

namespace Brisklet {

// Where a player would put a finger on the object's button, when it is visible
// and can be tapped.
std::optional<Engine::Vec2> ButtonPoint(const Engine::Object* object);

}  // namespace Brisklet
