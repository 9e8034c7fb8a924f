/*
 * Counts the shots a cargo piece takes and, on the deciding one, turns it from a part of the truck
 * into a free body. Truck::Hit calls in here for each ray that meets the piece.
 */
#include "game/world/trucks/TruckBreakable.h"

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameTypes.h"
#include "game/world/WorldLinks.h"
#include "game/world/trucks/Truck.h"

void TruckBreakable::Describe(Engine::ComponentType<TruckBreakable>& type) {
    type.Field("BreakHitCount", &TruckBreakable::BreakHitCount)
        .Field("ForceFactor", &TruckBreakable::ForceFactor)
        .Field("ActivateWhenBreak", &TruckBreakable::ActivateWhenBreak);
}

// With a count of 3, the hits see 3, 2 and 1, and the third goes through. A piece that starts at 0
// stays on.
void TruckBreakable::Hit() {
    // Only the hit that brings the count to 0 knocks the piece off; later rays
    // miss it on its own layer.
    if (BreakHitCount-- != 1) return;
    Engine::Object& piece = GetObject();
    // Looked up before the piece changes parent, since afterwards the truck is no longer above it.
    const Truck* truck = piece.GetComponentInParent<Truck>(true);
    GetApp().GetTrace().Write("TruckCargoLost", {{"truck", truck ? truck->GetObject().Name() : ""},
                                                 {"piece", piece.Name()}});
    piece.SetParent(World::LevelRoot(), true);
    piece.SetLayer(static_cast<int>(Brisklet::Layer::TruckBox));
    auto& body = piece.AddComponent<Engine::Rigidbody>();
    Engine::Random& random = GetApp().GetRandom();
    // The random part is at most 1 long, so the upward 2 always wins: at factor 5 the piece rises
    // at 5 to 15.
    body.AddForce(ForceFactor * (Engine::Vec3(0, 2, 0) + random.InsideUnitSphere()),
                  Engine::ForceMode::VelocityChange);
    body.AddTorque(ForceFactor * random.InsideUnitSphere(), Engine::ForceMode::VelocityChange);
    if (ActivateWhenBreak) ActivateWhenBreak->SetActive(true);
}
