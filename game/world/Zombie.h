#pragma once
// The enemy: integer health and a death raised once. Walking, biting and
// dismemberment build on this.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/world/IHasHealth.h"
#include "game/world/ZombieState.h"
#include "game/world/ZombieType.h"

namespace Engine {
class NavAgent;
template <class T>
class ComponentType;
}  // namespace Engine

class Zombie : public Engine::Component, public IHasHealth {
public:
    ::ZombieType ZombieType = ::ZombieType::Basic;
    int32_t MaxHealth = 100;
    int32_t Damage = 10;
    float AttackCooldown = 2;
    Engine::Handle<Engine::NavAgent> Agent;

    // The zombie and whether the killing blow was a headshot.
    Engine::Event<Zombie&, bool> OnDead;

    static void Describe(Engine::ComponentType<Zombie>& type);

    int32_t TotalHealth() const override { return MaxHealth; }
    int32_t CurrentHealth() const override { return _currentHealth; }
    // Clamped at 0; reaching 0 kills the zombie (no headshot).
    void SetCurrentHealth(int32_t health);
    bool IsAlive() const { return _currentHealth > 0; }
    ZombieState State() const { return _state; }
    // Enters the state; its effects run only when it changes.
    void SetState(ZombieState state, bool headshot = false);

protected:
    void OnCreate() override;

private:
    int32_t _currentHealth = 0;
    ZombieState _state = ZombieState::None;
};
