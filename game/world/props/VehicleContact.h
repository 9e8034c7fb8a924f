#pragma once
// What a parked vehicle does to the zombies that run into it: a live one dies
// and goes limp, and from then on that collider passes through the vehicle, so
// the body does not pile up against it.

namespace Engine {
class Collider;
struct Collision;
}  // namespace Engine

namespace Props {

// `own` is the vehicle's collider (none: the one that was touched).
void OnVehicleContact(const Engine::Collision& collision, const Engine::Collider* own);

}  // namespace Props
