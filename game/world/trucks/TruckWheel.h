#pragma once
// One tyre of a truck, on the object a shot's ray strikes: the first hit
// leaves the truck on its rim, the second knocks the rim off.

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/physics/Vehicle.h"

class TruckWheel : public Engine::Component {
public:
    Engine::Handle<Engine::Object> Healthy;
    // Optionally with a rigid body, launched when the rim comes off.
    Engine::Handle<Engine::Object> Broken;
    Engine::Handle<Engine::Object> Sparks;
    Engine::Handle<Engine::VehicleWheel> PhysicsWheel;

    static void Describe(Engine::ComponentType<TruckWheel>& type) {
        type.Field("Healthy", &TruckWheel::Healthy)
            .Field("Broken", &TruckWheel::Broken)
            .Field("Sparks", &TruckWheel::Sparks)
            .Field("PhysicsWheel", &TruckWheel::PhysicsWheel);
    }
};
