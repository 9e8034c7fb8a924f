#pragma once
// A loose piece of a truck's cargo: BreakHitCount shots knock it off the
// truck, flying, and from then on rays pass it by.

#include <cstdint>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class TruckBreakable : public Engine::Component {
public:
    int32_t BreakHitCount = 3;
    float ForceFactor = 5;
    Engine::Handle<Engine::Object> ActivateWhenBreak;

    static void Describe(Engine::ComponentType<TruckBreakable>& type);

    void Hit();
};
