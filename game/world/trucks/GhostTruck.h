#pragma once
// The riders' platform: it copies its truck's position and rotation every
// frame, so the zombies standing on it ride along outside the truck's own
// bodies and colliders.

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Truck;

class GhostTruck : public Engine::Component {
public:
    Engine::Handle<::Truck> Truck;

    static void Describe(Engine::ComponentType<GhostTruck>& type);

protected:
    void OnFrame() override;
};
