#include "game/world/Hostage.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/nav/NavAgent.h"

void Hostage::Describe(Engine::ComponentType<Hostage>& type) {
    type.Field("MaxHealth", &Hostage::MaxHealth).Field("Agent", &Hostage::Agent);
}

void Hostage::OnCreate() {
    // A hostage authored without health is dead from the start.
    _currentHealth = std::max(MaxHealth, 0);
    if (_currentHealth == 0) _state = HostageState::Dead;
}

void Hostage::SetCurrentHealth(int32_t health) {
    _currentHealth = std::max(health, 0);
    if (_currentHealth == 0) SetState(HostageState::Dead);
}

void Hostage::SetState(HostageState state) {
    if (_state == state) return;
    _state = state;
    if (state == HostageState::Dead) {
        _currentHealth = 0;
        if (Agent) Agent->SetEnabled(false);
        OnDead.Raise(*this);
    }
}
