/*
 * Copies the linked truck's position and rotation onto this object each frame, and stays put when
 * no truck is linked.
 */
#include "game/world/trucks/GhostTruck.h"

#include "engine/core/Object.h"
#include "game/world/trucks/Truck.h"

void GhostTruck::Describe(Engine::ComponentType<GhostTruck>& type) {
    type.Field("Truck", &GhostTruck::Truck);
}

void GhostTruck::OnFrame() {
    if (!Truck) return;
    const Engine::Transform& truck = Truck->GetTransform();
    GetTransform().SetPosition(truck.Position());
    GetTransform().SetRotation(truck.Rotation());
}
