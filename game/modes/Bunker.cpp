/*
 * Reports a truck collider entering this trigger to the level found above it at creation, which
 * decides whether the arrival still counts.
 */
#include "game/modes/Bunker.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/core/GameTypes.h"
#include "game/modes/BunkerLevel.h"
#include "game/world/trucks/Truck.h"

namespace Brisklet {

void Bunker::Describe(Engine::ComponentType<Bunker>& /*type*/) {}

void Bunker::OnCreate() {
    _bunkerLevel = GetObject().GetComponentInParent<BunkerLevel>(true);
}

void Bunker::OnTriggerEnter(Engine::Collider& other) {
    const Engine::Object& object = other.GetObject();
    if (object.Layer() != static_cast<int>(Layer::Truck) || !_bunkerLevel) return;
    // A collider on the truck layer with no Truck above it still counts; the level accepts a null
    // truck.
    const ::Truck* truck = object.GetComponentInParent<::Truck>(true);
    _bunkerLevel->TruckReachedBunker(truck);
}

}  // namespace Brisklet
