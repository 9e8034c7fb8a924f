#pragma once
// The car's own trigger volume: what the moving car runs into. Zombies are
// thrown and hurt the car (unless already headless), hostages are thrown and
// heal it, barrels explode against it; money bubbles pop at any speed.

#include "engine/core/Component.h"

namespace Engine {
class Collider;
template <class T>
class ComponentType;
}  // namespace Engine

namespace Brisklet {

class CarLevel;

class CarImpact : public Engine::Component {
public:
    float ImpactMultiplier = 3;
    static void Describe(Engine::ComponentType<CarImpact>& type);

protected:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void HitZombie(Engine::Object& object, CarLevel& level);
    void HitHostage(Engine::Object& object, CarLevel& level);
    void HitExplosive(Engine::Object& object, CarLevel& level);
};

}  // namespace Brisklet
