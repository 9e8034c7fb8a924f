/*
 * Collects the zombies below a stage, tracks their deaths and tells the car level when the stage
 * is entered.
 */
#include "game/modes/CarStage.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "game/modes/CarLevel.h"
#include "game/world/Zombie.h"

namespace Brisklet {

void CarStage::Describe(Engine::ComponentType<CarStage>& type) {
    type.Field("StageNo", &CarStage::StageNo);
}

void CarStage::OnCreate() {
    m_CarLevel = GetObject().GetComponentInParent<Brisklet::CarLevel>(true);
    for (Zombie* zombie : GetObject().GetComponentsInChildren<Zombie>(true)) {
        Zombies.emplace_back(zombie);
        m_ZombieDeaths.push_back(
            zombie->OnDead.Subscribe([this](Zombie&, bool) { OnZombieDead(); }));
    }
}

// The callbacks hold a bare pointer to this stage, so they must be unsubscribed before it goes
// away.
void CarStage::OnDestroy() { m_ZombieDeaths.clear(); }

// Checks the whole list again at each death. A zombie whose handle has become empty counts as
// dead, so a removed one does not hold the stage back.
void CarStage::OnZombieDead() {
    IsAllZombiesDead = std::ranges::all_of(Zombies, [](const Engine::Handle<Zombie>& zombie) {
        return !zombie || zombie->CurrentHealth() <= 0;
    });
}

void CarStage::StageStarted() {
    if (Brisklet::CarLevel* level = m_CarLevel.Get()) level->PassStage(*this);
}

void CarStage::SetSleeping(bool sleeping) {
    for (const auto& zombie : Zombies)
        if (zombie) zombie->IsSleeping = sleeping;
}

}  // namespace Brisklet
