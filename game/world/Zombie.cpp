#include "game/world/Zombie.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/nav/NavAgent.h"

void Zombie::Describe(Engine::ComponentType<Zombie>& type) {
    type.EnumField("ZombieType", &Zombie::ZombieType,
                   {{"Basic", ::ZombieType::Basic},
                    {"Baseball", ::ZombieType::Baseball},
                    {"Football", ::ZombieType::Football},
                    {"Boss", ::ZombieType::Boss},
                    {"Bomber", ::ZombieType::Bomber}})
        .Field("MaxHealth", &Zombie::MaxHealth)
        .Field("Damage", &Zombie::Damage)
        .Field("AttackCooldown", &Zombie::AttackCooldown)
        .Field("Agent", &Zombie::Agent);
}

void Zombie::OnCreate() {
    _currentHealth = std::max(MaxHealth, 0);
}

void Zombie::SetCurrentHealth(int32_t health) {
    _currentHealth = std::max(health, 0);
    if (_currentHealth == 0) SetState(ZombieState::Dead);
}

void Zombie::SetState(ZombieState state, bool headshot) {
    if (_state == state) return;
    _state = state;
    if (state == ZombieState::Dead) {
        _currentHealth = 0;
        if (Agent) Agent->SetEnabled(false);
        OnDead.Raise(*this, headshot);
    }
}
