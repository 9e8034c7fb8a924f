#pragma once
// Takes hits over the element's rect and draws nothing: a touch catcher.

#include "engine/core/Component.h"

namespace Engine {

class HitArea final : public Component {};

}  // namespace Engine
