#pragma once
// A civilian the player must protect: integer health and a death raised once.
// Escaping, celebrating and ragdolls build on this.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/world/HostageState.h"
#include "game/world/IHasHealth.h"

namespace Engine {
class NavAgent;
template <class T>
class ComponentType;
}  // namespace Engine

class Hostage : public Engine::Component, public IHasHealth {
public:
    int32_t MaxHealth = 100;
    Engine::Handle<Engine::NavAgent> Agent;

    Engine::Event<Hostage&> OnDead;

    static void Describe(Engine::ComponentType<Hostage>& type);

    int32_t TotalHealth() const override { return MaxHealth; }
    int32_t CurrentHealth() const override { return _currentHealth; }
    // Clamped at 0; reaching 0 kills the hostage.
    void SetCurrentHealth(int32_t health);
    bool IsAlive() const { return _currentHealth > 0; }
    HostageState State() const { return _state; }
    void SetState(HostageState state);

protected:
    void OnCreate() override;

private:
    int32_t _currentHealth = 0;
    HostageState _state = HostageState::None;
};
