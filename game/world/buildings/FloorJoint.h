#pragma once
// Marks a breakable under a floor as one of the joints the floor rests on.

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"

class FloorJoint : public Engine::Component {
public:
    static void Describe(Engine::ComponentType<FloorJoint>&) {}
};
